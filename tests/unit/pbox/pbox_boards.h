// Test boards for PBox written as letter rows, and record comparison helpers.
#pragma once

#include <string_view>
#include <vector>

#include "games/pbox/pbox.h"

using namespace pbox;

namespace pbox_test {

// Letters as in the level table ('-' outside, '#', '.', 'B', 'X', 'T'), with the player on
// floor 'P' or on a target 'Q'. The rows start at (firstColumn, firstRow); the rest is outside.
inline PBoxGame boardFromRows(const std::vector<std::string_view>& rows, int firstColumn = 1, int firstRow = 1)
{
    PBoxGame g{};
    g.level = 1;
    g.state = STATE_RUNNING;
    int row = firstRow;
    for (std::string_view letters : rows) {
        int column = firstColumn;
        for (char letter : letters) {
            PBoxCell c = CELL_OUTSIDE;
            switch (letter) {
            case '#': c = CELL_WALL; break;
            case '.': c = CELL_FLOOR; break;
            case 'B': c = CELL_BOX; break;
            case 'X': c = CELL_BOX_ON_TARGET; break;
            case 'T': c = CELL_TARGET; break;
            case 'P': c = CELL_FLOOR; g.playerColumn = column; g.playerRow = row; break;
            case 'Q': c = CELL_TARGET; g.playerColumn = column; g.playerRow = row; break;
            default: break;
            }
            g.cells[row][column] = c;
            ++column;
        }
        ++row;
    }
    return g;
}

inline bool sameCells(const PBoxCell (&a)[PBOX_SIZE][PBOX_SIZE], const PBoxCell (&b)[PBOX_SIZE][PBOX_SIZE])
{
    for (int r = 0; r < PBOX_SIZE; ++r)
        for (int c = 0; c < PBOX_SIZE; ++c)
            if (a[r][c] != b[r][c])
                return false;
    return true;
}

inline bool sameRecord(const PBoxGame& a, const PBoxGame& b)
{
    return a.level == b.level && a.pauseToggle == b.pauseToggle && a.tickCount == b.tickCount &&
           a.playerColumn == b.playerColumn && a.playerRow == b.playerRow && sameCells(a.cells, b.cells) &&
           a.state == b.state && a.needsRepaint == b.needsRepaint;
}

// True when the board and player are exactly level n's start.
inline bool atStartOf(const PBoxGame& g, int n)
{
    const PBoxLevel& l = pboxLevels[n];
    return sameCells(g.cells, l.map) && g.playerColumn == l.startColumn && g.playerRow == l.startRow;
}

inline Command commandFor(char move)
{
    switch (move) {
    case 'U': return CMD_UP;
    case 'D': return CMD_DOWN;
    case 'L': return CMD_LEFT;
    case 'R': return CMD_RIGHT;
    default: return CMD_NONE;
    }
}

// Level 1 as a new game starts it.
inline PBoxGame freshGame()
{
    PBoxGame g{};
    reset(g);
    return g;
}

} // namespace pbox_test
