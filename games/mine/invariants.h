// Consistency check of a Mine record, for fuzzing and tests.
#pragma once

#include <string>

#include "games/mine/mine.h"

namespace mine {

// "" when every field of a reset record is within its range, otherwise a short reason.
std::string invariantViolation(const MineGame& game);

} // namespace mine
