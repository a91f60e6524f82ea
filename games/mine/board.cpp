// Dealing the board from the random sequence, neighbour counts, and opening with an explicit stack.
#include "common/random.h"
#include "games/mine/board.h"

#include <cstdlib>

namespace mine {

void setUpBoard(MineGame& game, int32_t n, Random& random)
{
    if (n == 2) {
        game.boardSize = MINE_LEVEL2_SIZE;
        game.mineCount = MINE_LEVEL2_MINES;
    } else {
        game.boardSize = MINE_LEVEL1_SIZE;
        game.mineCount = MINE_LEVEL1_MINES;
    }
    game.level = n;
    game.flagCount = 0;
    game.cursorColumn = 0;
    game.cursorRow = 0;
    for (int32_t c = 0; c < game.boardSize; ++c)
        for (int32_t r = 0; r < game.boardSize; ++r) {
            game.values[c][r] = 0;
            game.cover[c][r] = COVER_HIDDEN;
        }
    placeMines(game, random);
    countNeighbours(game);
}

void placeMines(MineGame& game, Random& random)
{
    // Both draws are reduced by boardSize - 1, so the last column and row stay free of
    // mines; the draws and their order are part of the shared random sequence.
    const int32_t span = game.boardSize - 1;
    int32_t placed = 0;
    while (placed < game.mineCount) {
        const int32_t column = random.next() % span;
        const int32_t row = random.next() % span;
        if (game.values[column][row] != MINE) {
            game.values[column][row] = MINE;
            ++placed;
        }
    }
}

void countNeighbours(MineGame& game)
{
    for (int32_t c = 0; c < game.boardSize; ++c)
        for (int32_t r = 0; r < game.boardSize; ++r) {
            if (game.values[c][r] == MINE)
                continue;
            int32_t mines = 0;
            for (int32_t dr = -1; dr <= 1; ++dr)
                for (int32_t dc = -1; dc <= 1; ++dc)
                    if ((dc != 0 || dr != 0) && onBoard(game, c + dc, r + dr) && game.values[c + dc][r + dr] == MINE)
                        ++mines;
            game.values[c][r] = mines;
        }
}

void revealAround(MineGame& game, int32_t column, int32_t row)
{
    struct CellRef {
        int32_t column;
        int32_t row;
    };
    // A cell is pushed only as it turns from hidden to open, so the start cell plus
    // every cell of the grid is the most the stack can ever hold.
    CellRef pending[MINE_GRID_SIZE * MINE_GRID_SIZE + 1];
    int top = 0;
    pending[top++] = {column, row};
    while (top > 0) {
        const CellRef from = pending[--top];
        for (int32_t dr = -1; dr <= 1; ++dr)
            for (int32_t dc = -1; dc <= 1; ++dc) {
                const int32_t c = from.column + dc;
                const int32_t r = from.row + dr;
                if ((dc == 0 && dr == 0) || !onBoard(game, c, r))
                    continue;
                if (game.cover[c][r] != COVER_HIDDEN || game.values[c][r] == MINE)
                    continue;
                game.cover[c][r] = COVER_OPEN;
                if (game.values[c][r] == 0)
                    pending[top++] = {c, r};
            }
    }
}

} // namespace mine
