// Range checks of the Color screen record, for the fuzzer and tests.
#pragma once

#include <string>

#include "games/color/color.h"

namespace color {

// "" when every field of a reset screen is within its range, else a short reason.
std::string invariantViolation(const ColorScreen& screen);

} // namespace color
