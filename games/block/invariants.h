// Range checks of a Block record, for tests and the fuzzer.
#pragma once

#include <string>

#include "games/block/block.h"

namespace block {

// "" when every field is within its documented range, otherwise a short reason.
std::string invariantViolation(const BlockGame& game);

} // namespace block
