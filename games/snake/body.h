// The snake's segment chain: building, moving, growing, collision with itself and the food.
#pragma once

#include <cstdint>

#include "games/snake/snake.h"

namespace snake {

// Allocates tail, middle and head in row 3, columns 2-4. On a failed allocation the game
// is over, the chain keeps the segments made so far and false is returned.
bool buildInitialBody(SnakeGame& game);

// One plain move: the tail segment becomes the new head at (x, y); nothing is allocated.
void moveHeadTo(SnakeGame& game, int32_t x, int32_t y);

// The food segment becomes the new head, one segment longer; the game is left without food.
void growIntoFood(SnakeGame& game);

// True when the head's cell is the cell of any other segment of the chain.
bool headOnBody(const SnakeGame& game);

// The segment after `segment` walking from the tail, or null past the head.
inline const SnakeSegment* nextTowardsHead(const SnakeGame& game, const SnakeSegment* segment)
{
    return segment == game.head ? nullptr : segment->next;
}

// Food cells (columns 0-12, rows 0-16) that no segment of the chain covers.
int countFreeFoodCells(const SnakeGame& game);

// Gives the game a new food on a free random cell: column random.next() % 13 then row random.next() % 17,
// drawn again while the cell is taken. With no free food cell there is nothing to eat
// and the snake has filled the board: no food, the game is won. A failed allocation ends it.
void placeFood(SnakeGame& game, Random& random);

} // namespace snake
