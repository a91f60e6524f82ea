// Points for a food and the level rule they drive.
#pragma once

#include "games/snake/snake.h"

namespace snake {

// Adds one food's points; reaching (50 L + 100) L points at level L raises the level to
// score / (50 L + 100) + 1, shown as LEVEL UP, or wins past level 9.
void addFoodScore(SnakeGame& game);

// Points at which level `level` is done.
constexpr int32_t levelThreshold(int32_t level)
{
    return (50 * level + 100) * level;
}

} // namespace snake
