// Helpers for the Block tests: a fresh game, placing pieces and filling well rows.
#pragma once

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "unit/test_random.h"
#include "games/block/block.h"

using namespace block;

namespace blocktest {

// A game just reset from a zero-filled record, the random sequence restarted first.
inline BlockGame freshGame()
{
    seedRandom(1);
    BlockGame g{};
    reset(g);
    return g;
}

// An empty well whose cells carry their own positions.
struct EmptyWell {
    BlockWell cells;
    EmptyWell()
    {
        for (int c = 0; c < WELL_COLUMNS; ++c)
            for (int r = 0; r < WELL_ROWS; ++r)
                cells[c][r] = BlockCell{c, r, 0};
    }
};

// A piece of the given shape and rotation with its box's top-left at (column, row).
inline BlockPiece pieceAt(int shape, int rotation, int column, int row)
{
    BlockPiece p{};
    p.shape = shape;
    p.rotation = rotation;
    fillPiece(p);
    for (BlockCell& cell : p.cells) {
        cell.column += column - SPAWN_COLUMN;
        cell.row += row - SPAWN_ROW;
    }
    return p;
}

// The (column, row) of every filled cell, in storage order.
inline std::vector<std::pair<int, int>> filledCells(const BlockPiece& p)
{
    std::vector<std::pair<int, int>> out;
    for (const BlockCell& cell : p.cells)
        if (cell.filled == 1)
            out.emplace_back(cell.column, cell.row);
    return out;
}

inline int topRowOfBox(const BlockPiece& p) { return p.cells[0].row; }
inline int leftColumnOfBox(const BlockPiece& p) { return p.cells[0].column; }

// Fills a whole row except the listed columns.
inline void fillRowExcept(BlockWell& well, int row, std::initializer_list<int> gaps)
{
    for (int c = 0; c < WELL_COLUMNS; ++c) {
        bool gap = false;
        for (int g : gaps)
            gap = gap || g == c;
        well[c][row].filled = gap ? 0 : 1;
    }
}

inline int filledCount(const BlockWell& well)
{
    int n = 0;
    for (int c = 0; c < WELL_COLUMNS; ++c)
        for (int r = 0; r < WELL_ROWS; ++r)
            n += well[c][r].filled;
    return n;
}

}  // namespace blocktest

namespace blocktest {

// Puts the falling piece of the game at the given box position.
inline void placeCurrent(BlockGame& g, int shape, int rotation, int boxColumn, int boxRow)
{
    const BlockPiece p = pieceAt(shape, rotation, boxColumn, boxRow);
    copyPiece(g.current, p);
}

// The (column, row) of every occupied well cell, column by column.
inline std::vector<std::pair<int, int>> occupied(const BlockWell& well)
{
    std::vector<std::pair<int, int>> out;
    for (int c = 0; c < WELL_COLUMNS; ++c)
        for (int r = 0; r < WELL_ROWS; ++r)
            if (well[c][r].filled == 1)
                out.emplace_back(c, r);
    return out;
}

// Every field equal, compared one by one (the record has padding bytes).
inline bool sameGame(const BlockGame& a, const BlockGame& b)
{
    return a.score == b.score && a.moveCode == b.moveCode && a.level == b.level && a.queuedDrops == b.queuedDrops &&
           a.tickCount == b.tickCount && std::memcmp(&a.current, &b.current, sizeof a.current) == 0 &&
           std::memcmp(&a.next, &b.next, sizeof a.next) == 0 && std::memcmp(&a.well, &b.well, sizeof a.well) == 0 &&
           a.pauseToggle == b.pauseToggle && a.state == b.state && a.needsRepaint == b.needsRepaint;
}

}  // namespace blocktest
