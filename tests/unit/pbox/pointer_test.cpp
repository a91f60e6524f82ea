// PBox clicks: a shortest walk to a reachable cell, one push of a box next to the player, and nothing for everything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/pbox/pbox_boards.h"

namespace {

using pbox_test::sameCells;

// The pixel at the centre of map cell (column, row).
int centreX(int column) { return PBOX_MAP_X + PBOX_CELL_PIXELS * column + 7; }
int centreY(int row) { return PBOX_MAP_Y + PBOX_CELL_PIXELS * row + 7; }

PBoxGame atLevel(int n)
{
    PBoxGame g{};
    reset(g);
    while (g.level < n)
        handleCommand(g, CMD_LEVEL_UP);
    return g;
}

std::vector<Command> clicked(const PBoxGame& g, int x, int y)
{
    CommandSink sink;
    pointerCommands(g, x, y, false, sink);
    return {sink.commands, sink.commands + sink.count};
}

struct ClickCase {
    const char* name;
    int x, y;
    std::vector<Command> want;
};

class LevelOneClick : public ::testing::TestWithParam<ClickCase> {};

// Level 1's start: the player at (8, 6) between boxes above (8, 5), left (7, 6) and at (7, 7)
// and (9, 7); only (8, 7) below is reachable without pushing.
TEST_P(LevelOneClick, GivesTheArrowsOrNothing)
{
    const ClickCase& c = GetParam();
    EXPECT_EQ(clicked(atLevel(1), c.x, c.y), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, LevelOneClick,
    ::testing::Values(ClickCase{"ReachableFloor", centreX(8), centreY(7), {CMD_DOWN}},
                      ClickCase{"ReachableFloorTopLeftPixel", PBOX_MAP_X + 15 * 8, PBOX_MAP_Y + 15 * 7, {CMD_DOWN}},
                      ClickCase{"ReachableFloorBottomRightPixel", PBOX_MAP_X + 15 * 9 - 1, PBOX_MAP_Y + 15 * 8 - 1, {CMD_DOWN}},
                      ClickCase{"BoxAboveWithATargetBehind", centreX(8), centreY(5), {CMD_UP}},
                      ClickCase{"BoxLeftWithFloorBehind", centreX(7), centreY(6), {CMD_LEFT}},
                      ClickCase{"BoxNotNextToThePlayer", centreX(7), centreY(7), {}},
                      ClickCase{"UnreachableFloor", centreX(6), centreY(6), {}},
                      ClickCase{"UnreachableTarget", centreX(5), centreY(6), {}},
                      ClickCase{"Wall", centreX(9), centreY(6), {}},
                      ClickCase{"ThePlayersOwnCell", centreX(8), centreY(6), {}},
                      ClickCase{"OutsideTheLevel", centreX(0), centreY(0), {}},
                      ClickCase{"LeftOfTheMap", PBOX_MAP_X - 1, centreY(7), {}},
                      ClickCase{"BelowTheMap", centreX(8), PBOX_MAP_Y + 15 * 15, {}},
                      ClickCase{"TheLevelLine", 120, 20, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PBoxClick, WalksAroundAWallByAShortestPathWithoutPushing)
{
    // Level 2: from (6, 4) to (8, 9) below the box at (8, 8), round the wall at (9, 8).
    PBoxGame g = atLevel(2);
    const PBoxGame start = g;
    const std::vector<Command> walk = clicked(g, centreX(8), centreY(9));
    EXPECT_EQ(walk.size(), 11u) << "the shortest way round";
    for (Command c : walk)
        handleCommand(g, c);
    EXPECT_EQ(g.playerColumn, 8);
    EXPECT_EQ(g.playerRow, 9);
    EXPECT_TRUE(sameCells(g.cells, start.cells)) << "no box moved on the way";
    EXPECT_EQ(g.history.undoable, 11) << "each arrow is a step of its own";
}

TEST(PBoxClick, APushNeedsAFreeCellBehindTheBox)
{
    // The box right of the player has a wall behind it, the one below a second box.
    const PBoxGame g = pbox_test::boardFromRows({"#####", "#PB##", "#B.T#", "#BTT#", "#####"});
    EXPECT_EQ(clicked(g, centreX(3), centreY(2)), std::vector<Command>{});
    EXPECT_EQ(clicked(g, centreX(2), centreY(3)), std::vector<Command>{});
}

TEST(PBoxClick, WhatTheStateAllows)
{
    PBoxGame g = atLevel(1);
    g.state = STATE_PAUSED;
    EXPECT_EQ(clicked(g, centreX(8), centreY(7)), std::vector<Command>{}) << "paused: the arrows are refused";
    g.state = STATE_WON;
    EXPECT_EQ(clicked(g, centreX(8), centreY(7)), std::vector<Command>{});
    g.state = STATE_LEVEL_UP;
    EXPECT_EQ(clicked(g, centreX(0), centreY(0)), std::vector<Command>{CMD_NONE}) << "any key on the map";
    EXPECT_EQ(clicked(g, 120, 20), std::vector<Command>{}) << "off the map";
    g.state = STATE_RUNNING;
    CommandSink sink;
    pointerCommands(g, centreX(8), centreY(7), true, sink);
    EXPECT_EQ(sink.count, 1) << "the secondary button walks too";
}

} // namespace
