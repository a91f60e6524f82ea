// Where snake segments come from and go to, with a seam that lets a test count them and fail a chosen allocation.
#pragma once

#include "games/snake/snake.h"

namespace snake {

// A new segment of `game` at (0, 0) with no link, or null when memory is short (or a failure its
// watch armed is due).
SnakeSegment* allocateSegment(SnakeGame& game);
// Gives a segment of `game` back; null is ignored.
void releaseSegment(SnakeGame& game, SnakeSegment* segment);

} // namespace snake
