// Mine clicks: the cursor brought to the cell under the pointer, then opened or marked, on both boards and at their edges.
#include <gtest/gtest.h>

#include <vector>

#include "unit/test_random.h"
#include "games/mine/board.h"
#include "games/mine/mine.h"

using namespace mine;

namespace {

std::vector<Command> clicked(const MineGame& g, int x, int y, bool secondary)
{
    CommandSink sink;
    pointerCommands(g, x, y, secondary, sink);
    return {sink.commands, sink.commands + sink.count};
}

MineGame onLevel(int level)
{
    seedRandom(1);
    MineGame g{};
    reset(g);
    if (level == 2)
        handleCommand(g, CMD_LEVEL_UP);
    return g;
}

struct EdgeCase {
    int level;
    int x, y;
    int column, row; // -1: off the board
};

class BoardEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(BoardEdge, ClicksTheCellUnderThePixelOrNothing)
{
    const EdgeCase& c = GetParam();
    MineGame g = onLevel(c.level);
    ASSERT_EQ(g.boardSize, c.level == 1 ? 9 : 14);
    const std::vector<Command> marks = clicked(g, c.x, c.y, true);
    if (c.column < 0) {
        EXPECT_TRUE(marks.empty());
        return;
    }
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.back(), CMD_BACK);
    EXPECT_EQ(int(marks.size()), c.column + c.row + 1) << "the cursor starts at (0, 0)";
    for (Command m : marks)
        handleCommand(g, m);
    EXPECT_EQ(g.cursorColumn, c.column);
    EXPECT_EQ(g.cursorRow, c.row);
    EXPECT_EQ(g.cover[c.column][c.row], COVER_FLAGGED);
}

// Level 1's board covers (43, 83) to (195, 235), level 2's (1, 41) to (238, 278).
INSTANTIATE_TEST_SUITE_P(
    Pixels, BoardEdge,
    ::testing::Values(EdgeCase{1, 43, 83, 0, 0}, EdgeCase{1, 42, 83, -1, -1}, EdgeCase{1, 43, 82, -1, -1},
                      EdgeCase{1, 59, 99, 0, 0}, EdgeCase{1, 60, 100, 1, 1}, EdgeCase{1, 195, 235, 8, 8},
                      EdgeCase{1, 196, 235, -1, -1}, EdgeCase{1, 195, 236, -1, -1}, EdgeCase{1, 195, 83, 8, 0},
                      EdgeCase{2, 1, 41, 0, 0}, EdgeCase{2, 0, 41, -1, -1}, EdgeCase{2, 1, 40, -1, -1},
                      EdgeCase{2, 238, 278, 13, 13}, EdgeCase{2, 239, 278, -1, -1}, EdgeCase{2, 238, 279, -1, -1},
                      EdgeCase{2, 1, 278, 0, 13}, EdgeCase{2, 120, 160, 7, 7}));

TEST(MineClick, MovesFromWhereverTheCursorIsThenOpens)
{
    MineGame g = onLevel(1);
    g.cursorColumn = 5;
    g.cursorRow = 5;
    const int x = mineBoardLeft(9) + MINE_CELL_PITCH * 2 + 8, y = mineBoardTop(9) + MINE_CELL_PITCH * 7 + 8;
    const std::vector<Command> want{CMD_LEFT, CMD_LEFT, CMD_LEFT, CMD_DOWN, CMD_DOWN, CMD_SELECT};
    EXPECT_EQ(clicked(g, x, y, false), want);
}

TEST(MineClick, WhatTheStateAllows)
{
    MineGame g = onLevel(1);
    const int x = mineBoardLeft(9) + 8, y = mineBoardTop(9) + 8;
    g.state = STATE_GAME_OVER;
    EXPECT_TRUE(clicked(g, x, y, false).empty());
    g.state = STATE_WON;
    EXPECT_TRUE(clicked(g, x, y, true).empty());
    g.state = STATE_LEVEL_UP;
    EXPECT_EQ(clicked(g, x, y, false), std::vector<Command>{CMD_NONE}) << "any key deals the next board";
    EXPECT_TRUE(clicked(g, 5, 5, false).empty());
}

} // namespace
