// Checks that a PBox record holds a sound position, for tests and the fuzzer.
#pragma once

#include <string>

#include "games/pbox/pbox.h"

namespace pbox {

// "" when the record is sound, otherwise a short reason.
std::string invariantViolation(const PBoxGame& game);

} // namespace pbox
