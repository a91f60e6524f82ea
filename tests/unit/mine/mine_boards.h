// Test helpers: hand-drawn Mine boards and cover pictures, with counts worked out here.
#pragma once

#include <string>
#include <vector>

#include "unit/test_random.h"
#include "games/mine/mine.h"

using namespace mine;

namespace mine_test {

// Rows top to bottom, one character a column: '*' a mine, anything else no mine.
// Cover letters: '#' hidden, '.' open, 'F' marked, 'x' wrongly marked.
using Picture = std::vector<std::string>;

inline int32_t coverFromLetter(char ch)
{
    switch (ch) {
    case '.': return COVER_OPEN;
    case 'F': return COVER_FLAGGED;
    case 'x': return COVER_WRONG_FLAG;
    default: return COVER_HIDDEN;
    }
}

inline char letterFromCover(int32_t cover)
{
    switch (cover) {
    case COVER_OPEN: return '.';
    case COVER_FLAGGED: return 'F';
    case COVER_WRONG_FLAG: return 'x';
    case COVER_HIDDEN: return '#';
    default: return '?';
    }
}

// A running level-1 or level-2 game on the drawn layout (9 or 14 rows), every cell hidden.
// Neighbour counts come from this helper's own count, not from the game's.
inline MineGame gameWithMines(const Picture& layout)
{
    MineGame g{};
    const int32_t n = static_cast<int32_t>(layout.size());
    g.boardSize = n;
    g.level = n == MINE_LEVEL2_SIZE ? 2 : 1;
    g.mineCount = n == MINE_LEVEL2_SIZE ? MINE_LEVEL2_MINES : MINE_LEVEL1_MINES;
    g.state = STATE_RUNNING;
    auto isMine = [&](int c, int r) { return c >= 0 && r >= 0 && c < n && r < n && layout[r][c] == '*'; };
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) {
            int around = 0;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr)
                    around += (dc || dr) && isMine(c + dc, r + dr);
            g.values[c][r] = isMine(c, r) ? MINE : around;
            g.cover[c][r] = COVER_HIDDEN;
        }
    return g;
}

// Lays covers from a picture and sets flagCount to the marks in it.
inline void setCovers(MineGame& g, const Picture& covers)
{
    g.flagCount = 0;
    for (int r = 0; r < g.boardSize; ++r)
        for (int c = 0; c < g.boardSize; ++c) {
            g.cover[c][r] = coverFromLetter(covers[r][c]);
            if (g.cover[c][r] == COVER_FLAGGED || g.cover[c][r] == COVER_WRONG_FLAG)
                ++g.flagCount;
        }
}

inline Picture coverPicture(const MineGame& g)
{
    Picture p(g.boardSize, std::string(g.boardSize, ' '));
    for (int r = 0; r < g.boardSize; ++r)
        for (int c = 0; c < g.boardSize; ++c)
            p[r][c] = letterFromCover(g.cover[c][r]);
    return p;
}

// The cells that hold a mine, column-major like the game's grids.
struct CellPos {
    int column;
    int row;
};

inline std::vector<CellPos> minesOf(const MineGame& g)
{
    std::vector<CellPos> cells;
    for (int c = 0; c < g.boardSize; ++c)
        for (int r = 0; r < g.boardSize; ++r)
            if (g.values[c][r] == MINE)
                cells.push_back({c, r});
    return cells;
}

// Walks the cursor to (column, row) with direction commands.
inline void moveCursorTo(MineGame& g, int column, int row)
{
    // Bounded, so a cursor that fails to move ends the walk instead of the test run.
    for (int step = 0; step < 2 * MINE_GRID_SIZE && (g.cursorColumn != column || g.cursorRow != row); ++step) {
        if (g.cursorColumn != column)
            handleCommand(g, g.cursorColumn < column ? CMD_RIGHT : CMD_LEFT);
        else
            handleCommand(g, g.cursorRow < row ? CMD_DOWN : CMD_UP);
    }
}

// Marks every mine of the board with the cursor and Backspace.
inline void markEveryMine(MineGame& g)
{
    for (const CellPos& m : minesOf(g)) {
        moveCursorTo(g, m.column, m.row);
        handleCommand(g, CMD_BACK);
    }
}

} // namespace mine_test
