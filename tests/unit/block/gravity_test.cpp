// The gravity step: locking after rest, row removal and points, levels, the win, the end, queued drops.
#include <gtest/gtest.h>

#include <cstdlib>

#include "unit/test_random.h"
#include "tests/unit/block/block_test_support.h"

namespace {

using namespace blocktest;
using Positions = std::vector<std::pair<int, int>>;

class Gravity : public ::testing::Test {
protected:
    BlockGame g = freshGame();

    // Runs gravity steps until the well changes (the piece locked); returns how many it took.
    int stepsUntilLock()
    {
        const Positions before = occupied(g.well);
        for (int steps = 1; steps <= 40; ++steps) {
            gravityStep(g);
            if (occupied(g.well) != before)
                return steps;
        }
        return -1;
    }
};

TEST_F(Gravity, APieceLocksOneStepAfterComingToRest)
{
    placeCurrent(g, 4, 0, 4, 0);  // upright bar in column 5, rows 0 to 3
    for (int step = 0; step < 16; ++step)
        gravityStep(g);
    EXPECT_EQ(topRowOfBox(g.current), 16);
    EXPECT_TRUE(occupied(g.well).empty()) << "resting on the floor is not yet locked";

    const BlockPiece preview = g.next;
    seedRandom(7);
    const int nextShape = nextRandom() % 7;
    const int nextRotation = nextRandom() % 4;
    seedRandom(7);
    gravityStep(g);
    EXPECT_EQ(occupied(g.well), (Positions{{5, 16}, {5, 17}, {5, 18}, {5, 19}}));
    EXPECT_EQ(g.current.shape, preview.shape);
    EXPECT_EQ(g.current.rotation, preview.rotation);
    EXPECT_EQ(filledCells(g.current), filledCells(preview)) << "the preview becomes the falling piece at spawn";
    EXPECT_EQ(g.current.landed, 0);
    EXPECT_EQ(g.next.shape, nextShape);
    EXPECT_EQ(g.next.rotation, nextRotation);
    EXPECT_EQ(filledCells(g.next), filledCells(pieceAt(nextShape, nextRotation, 4, 0)));
}

TEST_F(Gravity, APieceSlidOffItsLedgeBeforeTheNextStepKeepsFalling)
{
    g.well[5][10].filled = 1;
    placeCurrent(g, 4, 0, 4, 6);  // bar in column 5 resting on the block, rows 6 to 9
    handleCommand(g, CMD_RIGHT);
    gravityStep(g);
    EXPECT_TRUE(occupied(g.well) == (Positions{{5, 10}}));
    EXPECT_EQ(topRowOfBox(g.current), 7);
    EXPECT_EQ(leftColumnOfBox(g.current), 5);
}

struct RemovalCase {
    int rows;
    int points;
};

class RowRemoval : public Gravity, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RowRemoval, BottomRowsCompletedByABarAreRemovedAndScored)
{
    const RemovalCase c = GetParam();
    for (int row = WELL_ROWS - c.rows; row < WELL_ROWS; ++row)
        fillRowExcept(g.well, row, {5});
    placeCurrent(g, 4, 0, 4, 0);
    ASSERT_EQ(stepsUntilLock(), 17);
    EXPECT_EQ(g.score, c.points);
    // What is left of the bar moves down by the number of removed rows.
    Positions left;
    for (int row = 16 + c.rows; row < WELL_ROWS; ++row)
        left.emplace_back(5, row);
    EXPECT_EQ(occupied(g.well), left);
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_EQ(g.level, 1);
}

INSTANTIATE_TEST_SUITE_P(OneToFour, RowRemoval,
                         ::testing::Values(RemovalCase{1, 100}, RemovalCase{2, 300}, RemovalCase{3, 600},
                                           RemovalCase{4, 1000}));

TEST_F(Gravity, SeparatedFullRowsAreAllFoundInOnePass)
{
    fillRowExcept(g.well, 17, {5});
    fillRowExcept(g.well, 18, {0, 5});
    fillRowExcept(g.well, 19, {5});
    placeCurrent(g, 4, 0, 4, 16);
    gravityStep(g);
    EXPECT_EQ(g.score, 300);
    Positions expected;
    for (int c = 1; c < WELL_COLUMNS; ++c)
        expected.emplace_back(c, 19);  // the old row 18, bar cell included
    expected.insert(expected.begin() + 4, {5, 18});  // the bar's top cell, two rows lower
    EXPECT_EQ(occupied(g.well), expected);
}

TEST_F(Gravity, ALockReachingRowZeroEndsTheGameEvenOverALevelUp)
{
    g.score = 4900;
    for (int row = 4; row < WELL_ROWS; ++row)
        g.well[5][row].filled = 1;
    fillRowExcept(g.well, 3, {5});
    placeCurrent(g, 4, 0, 4, 0);  // locks where it spawned, rows 0 to 3, completing row 3
    gravityStep(g);
    EXPECT_EQ(g.score, 5000);
    EXPECT_EQ(g.state, STATE_GAME_OVER);
    EXPECT_EQ(g.well[5][0].filled, 1) << "row 0 keeps its block";
    EXPECT_EQ(g.well[5][1].filled, 1) << "and passes it to row 1";
    EXPECT_EQ(g.well[5][2].filled, 1);
    EXPECT_EQ(g.well[5][3].filled, 1);
    EXPECT_EQ(g.well[0][3].filled, 0) << "row 3 was removed";
}

TEST_F(Gravity, AFullRowZeroIsScoredButStaysAndEndsTheGame)
{
    fillRowExcept(g.well, 0, {5, 6});
    for (int row = 2; row < WELL_ROWS; ++row)
        g.well[5][row].filled = g.well[6][row].filled = 1;
    placeCurrent(g, 2, 0, 4, 0);  // the square in columns 5 and 6, rows 0 and 1
    gravityStep(g);
    EXPECT_EQ(g.score, 100);
    EXPECT_EQ(g.state, STATE_GAME_OVER);
    for (int c = 0; c < WELL_COLUMNS; ++c)
        EXPECT_EQ(g.well[c][0].filled, 1) << "column " << c;
    EXPECT_EQ(g.well[0][1].filled, 0);
    EXPECT_EQ(g.well[5][1].filled, 1);
}

TEST_F(Gravity, ALockWithoutARemovalInRowZeroEndsTheGame)
{
    for (int row = 4; row < WELL_ROWS; ++row)
        g.well[5][row].filled = 1;
    placeCurrent(g, 4, 0, 4, 0);
    gravityStep(g);
    EXPECT_EQ(g.state, STATE_GAME_OVER);
    EXPECT_EQ(g.score, 0);
}

struct LevelCase {
    const char* name;
    int level;
    int score;
    int rows;
    int levelAfter;
    GameState stateAfter;
};

class LevelThresholds : public Gravity, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelThresholds, TheThresholdIsTheLevelInForceTimesFiveThousand)
{
    const LevelCase c = GetParam();
    g.level = c.level;
    g.score = c.score;
    for (int row = WELL_ROWS - c.rows; row < WELL_ROWS; ++row)
        fillRowExcept(g.well, row, {5});
    placeCurrent(g, 4, 0, 4, 16);
    gravityStep(g);
    EXPECT_EQ(g.level, c.levelAfter);
    EXPECT_EQ(g.state, c.stateAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelThresholds,
    ::testing::Values(LevelCase{"ReachingFiveThousand", 1, 4900, 1, 2, STATE_LEVEL_UP},
                      LevelCase{"JustBelow", 1, 4800, 1, 1, STATE_RUNNING},
                      LevelCase{"LoweredLevelJumpsTwo", 1, 9900, 1, 3, STATE_LEVEL_UP},
                      LevelCase{"LoweredLevelJumpsThree", 1, 14000, 4, 4, STATE_LEVEL_UP},
                      LevelCase{"RaisedLevelDelays", 5, 9900, 1, 5, STATE_RUNNING},
                      LevelCase{"ThreeRowsOnTheThreshold", 2, 9400, 3, 3, STATE_LEVEL_UP},
                      LevelCase{"EightToNine", 8, 39700, 2, 9, STATE_LEVEL_UP},
                      LevelCase{"WinAtNine", 9, 44900, 1, 9, STATE_WON},
                      LevelCase{"WinFromALoweredLevel", 1, 44000, 4, 9, STATE_WON},
                      LevelCase{"NoRemovalNoLevelChange", 1, 5000, 0, 1, STATE_RUNNING}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gravity, QueuedDropsFallWithTheNextStepAndNotBefore)
{
    placeCurrent(g, 4, 0, 4, 0);
    for (int i = 0; i < 3; ++i)
        handleCommand(g, CMD_DOWN);
    EXPECT_EQ(topRowOfBox(g.current), 0);
    EXPECT_EQ(g.queuedDrops, 3);
    g.needsRepaint = false;
    for (int i = 0; i < ticksPerStep(1); ++i)
        tick(g);
    EXPECT_EQ(topRowOfBox(g.current), 4);
    EXPECT_EQ(g.queuedDrops, 0);
    EXPECT_TRUE(g.needsRepaint);
}

TEST_F(Gravity, DropsLeftAfterALockMoveTheFollowingPiece)
{
    placeCurrent(g, 4, 0, 4, 15);
    g.queuedDrops = 3;
    gravityStep(g);  // to the floor, lock, then two rows for the new piece
    EXPECT_EQ(occupied(g.well), (Positions{{5, 16}, {5, 17}, {5, 18}, {5, 19}}));
    EXPECT_EQ(topRowOfBox(g.current), 2);
    EXPECT_EQ(g.queuedDrops, 0);
}

TEST_F(Gravity, DropsGoOnAfterALevelUpButAreDiscardedAfterTheEnd)
{
    g.score = 4900;
    fillRowExcept(g.well, 19, {5});
    placeCurrent(g, 4, 0, 4, 16);
    g.queuedDrops = 2;
    gravityStep(g);
    EXPECT_EQ(g.state, STATE_LEVEL_UP);
    EXPECT_EQ(topRowOfBox(g.current), 2);

    // A bar locking in column 0 ends the game; the following piece could fall but must not.
    BlockGame ended = freshGame();
    for (int row = 4; row < WELL_ROWS; ++row)
        ended.well[0][row].filled = 1;
    placeCurrent(ended, 4, 0, -1, 0);
    ended.queuedDrops = 2;
    gravityStep(ended);
    EXPECT_EQ(ended.state, STATE_GAME_OVER);
    EXPECT_EQ(ended.queuedDrops, 0);
    EXPECT_EQ(topRowOfBox(ended.current), 0) << "no drop after the end";
}

TEST_F(Gravity, DropsQueuedBeforeARestartFallInTheNewGame)
{
    handleCommand(g, CMD_DOWN);
    handleCommand(g, CMD_RESTART);
    EXPECT_EQ(topRowOfBox(g.current), 1) << "the restart moves the new first piece one row";
    EXPECT_EQ(g.queuedDrops, 1);
    for (int i = 0; i < ticksPerStep(1); ++i)
        tick(g);
    EXPECT_EQ(topRowOfBox(g.current), 3);
}

}  // namespace
