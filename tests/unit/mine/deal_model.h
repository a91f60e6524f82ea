// Test model of Mine boards: dealing from the random sequence and opening, written apart from the game.
#pragma once

#include <cstdlib>
#include <vector>

#include "unit/test_random.h"
#include "games/mine/mine.h"

using namespace mine;

namespace mine_model {

struct Board {
    int size = 0;
    int values[MINE_GRID_SIZE][MINE_GRID_SIZE] = {};  // [column][row]: MINE or the count
};

struct Cell {
    int column;
    int row;
};

// Two draws a try, column then row, both reduced by size - 1; a try on a mine is drawn
// again. Then every other cell counts the mines among its on-board neighbours.
inline Board deal(int size, int mines)
{
    Board b;
    b.size = size;
    bool mine[MINE_GRID_SIZE][MINE_GRID_SIZE] = {};
    for (int placed = 0; placed < mines;) {
        const int column = nextRandom() % (size - 1);
        const int row = nextRandom() % (size - 1);
        if (!mine[column][row]) {
            mine[column][row] = true;
            ++placed;
        }
    }
    for (int c = 0; c < size; ++c)
        for (int r = 0; r < size; ++r) {
            int around = 0;
            for (int nc = c - 1; nc <= c + 1; ++nc)
                for (int nr = r - 1; nr <= r + 1; ++nr)
                    if ((nc != c || nr != r) && nc >= 0 && nr >= 0 && nc < size && nr < size && mine[nc][nr])
                        ++around;
            b.values[c][r] = mine[c][r] ? MINE : around;
        }
    return b;
}

inline std::vector<Cell> mines(const Board& b)
{
    std::vector<Cell> cells;
    for (int c = 0; c < b.size; ++c)
        for (int r = 0; r < b.size; ++r)
            if (b.values[c][r] == MINE)
                cells.push_back({c, r});
    return cells;
}

// Cells open after opening the mine-free (column, row) on an untouched board: the cell
// itself and its mine-free neighbours, spreading on from every opened cell counting 0.
struct OpenSet {
    bool open[MINE_GRID_SIZE][MINE_GRID_SIZE] = {};
};

inline OpenSet openFrom(const Board& b, int column, int row)
{
    OpenSet s;
    s.open[column][row] = true;
    std::vector<Cell> spreadFrom{{column, row}};
    while (!spreadFrom.empty()) {
        const Cell at = spreadFrom.back();
        spreadFrom.pop_back();
        for (int c = at.column - 1; c <= at.column + 1; ++c)
            for (int r = at.row - 1; r <= at.row + 1; ++r) {
                if (c < 0 || r < 0 || c >= b.size || r >= b.size || s.open[c][r] || b.values[c][r] == MINE)
                    continue;
                s.open[c][r] = true;
                if (b.values[c][r] == 0)
                    spreadFrom.push_back({c, r});
            }
    }
    return s;
}

} // namespace mine_model
