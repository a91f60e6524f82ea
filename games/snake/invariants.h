// Consistency check of a Snake record, for tests and the fuzzer.
#pragma once

#include <string>

#include "games/snake/snake.h"

namespace snake {

// "" when every field is within its range and the chain and food are sound, else a short reason.
std::string invariantViolation(const SnakeGame& game);

} // namespace snake
