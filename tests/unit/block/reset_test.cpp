// Starting a game: the two random draws in order, the preview's rotation, what a restart keeps.
#include <gtest/gtest.h>

#include <cstdlib>

#include "unit/test_random.h"
#include "tests/unit/block/block_test_support.h"

namespace {

using namespace blocktest;

TEST(Reset, NewRecordStartsWithTheLInARandomRotationAndARandomPreview)
{
    seedRandom(1);
    const int previewShape = nextRandom() % 7;
    const int firstRotation = nextRandom() % 4;
    const int following = nextRandom();

    seedRandom(1);
    BlockGame g{};
    reset(g);
    EXPECT_EQ(nextRandom(), following) << "reset draws exactly two numbers";

    EXPECT_EQ(g.current.shape, 0);
    EXPECT_EQ(g.current.rotation, firstRotation);
    EXPECT_EQ(filledCells(g.current), filledCells(pieceAt(0, firstRotation, 4, 0)));
    EXPECT_EQ(g.next.shape, previewShape);
    EXPECT_EQ(g.next.rotation, 0) << "a new record's preview stands in rotation 0";
    EXPECT_EQ(filledCells(g.next), filledCells(pieceAt(previewShape, 0, 4, 0)));

    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.moveCode, MOVE_DOWN);
    EXPECT_EQ(g.pauseToggle, 0);
    EXPECT_EQ(g.tickCount, 0);
    EXPECT_EQ(g.queuedDrops, 0);
    EXPECT_FALSE(g.needsRepaint);
    EXPECT_EQ(g.current.landed + g.current.blockedDown + g.current.blockedLeft + g.current.blockedRight, 0);
    for (int c = 0; c < WELL_COLUMNS; ++c)
        for (int r = 0; r < WELL_ROWS; ++r) {
            EXPECT_EQ(g.well[c][r].column, c);
            EXPECT_EQ(g.well[c][r].row, r);
            EXPECT_EQ(g.well[c][r].filled, 0);
        }
}

TEST(Reset, ARestartClearsThePlayButKeepsQueuedDropsAndThePreviewRotation)
{
    BlockGame g = freshGame();
    g.score = 7300;
    g.level = 6;
    g.state = STATE_GAME_OVER;
    g.pauseToggle = 1;
    g.tickCount = 3;
    g.queuedDrops = 2;
    g.moveCode = MOVE_LEFT;
    fillRowExcept(g.well, 12, {});
    placeCurrent(g, 5, 1, 2, 9);
    g.current.blockedLeft = g.current.landed = 1;
    g.next.shape = 3;
    g.next.rotation = 3;
    fillPiece(g.next);

    seedRandom(5);
    const int previewShape = nextRandom() % 7;
    const int firstRotation = nextRandom() % 4;
    seedRandom(5);
    reset(g);

    EXPECT_EQ(g.queuedDrops, 2);
    EXPECT_EQ(g.next.shape, previewShape);
    EXPECT_EQ(g.next.rotation, 3);
    EXPECT_EQ(filledCells(g.next), filledCells(pieceAt(previewShape, 3, 4, 0)));
    EXPECT_EQ(g.current.shape, 0);
    EXPECT_EQ(g.current.rotation, firstRotation);
    EXPECT_EQ(filledCells(g.current), filledCells(pieceAt(0, firstRotation, 4, 0)));
    EXPECT_EQ(g.current.landed + g.current.blockedLeft, 0);
    EXPECT_TRUE(occupied(g.well).empty());
    EXPECT_EQ(g.score, 0);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_EQ(g.pauseToggle, 0);
    EXPECT_EQ(g.tickCount, 0);
    EXPECT_EQ(g.moveCode, MOVE_DOWN);
}

}  // namespace
