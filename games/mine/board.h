// Mine board routines: dealing a level's board, neighbour counts and opening around a cell.
#pragma once

#include "games/mine/mine.h"

namespace mine {

// Sets size, mine count and level for level n (2 gives 14 x 14, anything else 9 x 9),
// clears marks, homes the cursor and deals a fresh board. Leaves `state` alone.
void setUpBoard(MineGame& game, int32_t n, Random& random);

// Places mineCount mines with two random draws per try (column, then row), each
// % (boardSize - 1); a try on a cell that already holds a mine is drawn again.
void placeMines(MineGame& game, Random& random);

// Gives every cell without a mine the number of mines among its on-board neighbours.
void countNeighbours(MineGame& game);

// Opens every hidden neighbour without a mine and spreads on from those whose count is 0.
// Marked cells and mines are never opened here.
void revealAround(MineGame& game, int32_t column, int32_t row);

// True when (column, row) lies on the current board.
inline bool onBoard(const MineGame& game, int32_t column, int32_t row)
{
    return column >= 0 && row >= 0 && column < game.boardSize && row < game.boardSize;
}

} // namespace mine
