// Segment ownership: plain moves reuse the tail, eating allocates one food, a failed
// allocation ends the game without a crash, and every segment is given back.
#include <gtest/gtest.h>

#include "shell/shell.h"
#include "shell/keymap.h"
#include "common/recording_painter.h"
#include "snake_test_support.h"

namespace {

// Follows the snake's segments through moves, meals, resets and releases, with a SegmentWatch
// counting the allocations tried (attempts) and the segments handed out and not yet given back
// (live). A fresh game holds four: three body cells and the food. The body is a chain whose next
// pointers run from tail to head, and the food is a segment outside it until it is eaten. Tests
// take the counts first and compare them after a step, a command or a release, some with a chosen
// allocation made to fail.
TEST_F(SnakeTest, PlainMoveReusesTheTailAndAllocatesNothing)
{
    // Well off the path of the head, which stands at column 4, row 3, so the step eats nothing.
    moveFoodTo(game, {8, 12});
    SnakeSegment* oldTail = game.tail;
    SnakeSegment* oldHead = game.head;
    const long attempts = watch.attempts;
    const long live = watch.live;
    dueStep(game);
    EXPECT_EQ(game.head, oldTail);
    EXPECT_EQ(oldHead->next, oldTail);
    EXPECT_EQ(watch.attempts, attempts);
    EXPECT_EQ(watch.live, live);
}

TEST_F(SnakeTest, EatingTurnsTheFoodIntoTheHeadAndAllocatesOneFood)
{
    // The cell right in front of the head, so the next step eats.
    moveFoodTo(game, {5, 3});
    SnakeSegment* eaten = game.food;
    const long attempts = watch.attempts;
    const long live = watch.live;
    dueStep(game);
    EXPECT_EQ(game.head, eaten);
    EXPECT_NE(game.food, eaten);
    EXPECT_EQ(watch.attempts, attempts + 1);
    // The eaten segment stays in the body and nothing is given back, so live goes from 4 to 5.
    EXPECT_EQ(watch.live, live + 1);
}

struct FailureCase {
    int failingAllocation;  // counted from the start of a reset: tail, middle, head, food
    // Body segments linked before the failure, one fewer than the failing allocation's number.
    size_t segmentsLeft;
};

class SnakeFailedAllocation : public SnakeTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SnakeFailedAllocation, ResetEndsTheGameWithWhatExists)
{
    const FailureCase c = GetParam();
    const long live = watch.live;
    // Armed after the fixture has built its board, so the count starts with the allocations of the
    // restart below.
    watch.failNthAllocation(c.failingAllocation);
    handleCommand(game, CMD_RESTART);
    EXPECT_EQ(game.state, STATE_GAME_OVER);
    EXPECT_EQ(bodyCells(game).size(), c.segmentsLeft);
    EXPECT_EQ(game.food, nullptr);
    // The restart gives back the old four before it builds anew: if the third allocation fails, 4
    // - 4 + 2 leaves two.
    EXPECT_EQ(watch.live, live - 4 + static_cast<long>(c.segmentsLeft));
    EXPECT_EQ(invariantViolation(game), "");

    RecordingPainter painter;
    paint(game, painter);
    // One fill for each body cell left and none for food, so painting has to cope with no food and
    // even with an empty body.
    EXPECT_EQ(painter.of(PaintOp::Fill).size(), c.segmentsLeft);
    EXPECT_TRUE(painter.hasText("GAME OVER"));
    for (int i = 0; i < 10; ++i)
        tick(game);
    EXPECT_EQ(game.state, STATE_GAME_OVER);

    // Only one allocation was made to fail, so this restart builds a full board and live is back
    // where it began.
    handleCommand(game, CMD_RESTART);
    EXPECT_EQ(game.state, STATE_RUNNING);
    EXPECT_EQ(bodyCells(game).size(), 3u);
    EXPECT_NE(game.food, nullptr);
    EXPECT_EQ(watch.live, live);
}

INSTANTIATE_TEST_SUITE_P(EachSegment, SnakeFailedAllocation,
                         ::testing::Values(FailureCase{1, 0}, FailureCase{2, 1}, FailureCase{3, 2},
                                           FailureCase{4, 3}));

TEST_F(SnakeTest, FailedFoodAfterEatingEndsTheGameWithTheLongerSnake)
{
    moveFoodTo(game, {5, 3});
    // The meal is worth 10 and brings the score to 150; the failed food must win over the
    // level-up.
    game.score = 140;  // the same step also finishes level 1
    watch.failNthAllocation(1);
    dueStep(game);
    EXPECT_EQ(game.state, STATE_GAME_OVER);
    EXPECT_EQ(game.food, nullptr);
    // The old food had joined the body, 3 + 1, before its replacement was asked for.
    EXPECT_EQ(bodyCells(game).size(), 4u);
    EXPECT_EQ(game.score, 150);
    EXPECT_EQ(invariantViolation(game), "");
    handleCommand(game, CMD_SELECT);
    EXPECT_EQ(game.state, STATE_GAME_OVER) << "an ended game stays ended";
}

TEST_F(SnakeTest, FailedAllocationLeavingLevelUpEndsTheGame)
{
    game.state = STATE_LEVEL_UP;
    game.level = 2;
    const long live = watch.live;
    watch.failNthAllocation(2);
    // Even CMD_NONE leaves the level-up state and rebuilds the board. The second allocation fails,
    // so only the tail remains: four segments given back, one taken.
    handleCommand(game, CMD_NONE);
    EXPECT_EQ(game.state, STATE_GAME_OVER);
    EXPECT_EQ(bodyCells(game).size(), 1u);
    EXPECT_EQ(watch.live, live - 3);
}

TEST(SnakeRelease, GivesBackBodyAndFoodAndIsSafeToRepeat)
{
    SegmentWatch watch;
    const long live = watch.live;
    SnakeGame game{};
    game.watch = &watch;
    release(game);  // a record never reset holds nothing
    reset(game);
    game.level = 9;
    for (int i = 0; i < 3; ++i) {  // grow a little so the chain is longer than it started
        // Puts the food on the head's own cell, then one cell to the right, straight in the
        // snake's way.
        moveFoodTo(game, cellOf(*game.head));
        game.food->x += SNAKE_CELL;
        dueStep(game);
    }
    // Three body segments and the food, plus one more for each of the three meals.
    ASSERT_EQ(watch.live, live + 7);
    release(game);
    EXPECT_EQ(watch.live, live);
    EXPECT_EQ(game.head, nullptr);
    EXPECT_EQ(game.tail, nullptr);
    EXPECT_EQ(game.food, nullptr);
    // The first release cleared the pointers, so this one finds nothing to give back and the count
    // doesn't drop below its start.
    release(game);
    EXPECT_EQ(watch.live, live);
}

class QuietHost : public ShellHost {
public:
    void openDialog(const char*, const char*) override {}
    void requestRepaint() override {}
    void requestQuit() override {}
    LocalTime currentTime() override { return {}; }
    void writeOutput(std::string_view) override {}
};

TEST(SnakeRelease, ClosingTheWindowFreesEverySegment)
{
    // Declared outside the block so that it outlives the shell, whose destructor gives segments
    // back through it.
    SegmentWatch watch;
    QuietHost host;
    {
        Shell shell(host);
        shell.keyPress(HandsetKey::Right);
        shell.keyPress(HandsetKey::Return);
        ASSERT_EQ(shell.currentScreen(), SCREEN_SNAKE);
        SnakeGame* game = shell.record<SnakeGame>();
        ASSERT_NE(game, nullptr);
        // Watched from here on: the segments it holds now count as handed out.
        game->watch = &watch;
        // These segments were handed out before the watch was attached; without this start value,
        // giving them back would take the count below zero.
        watch.live = long(bodyCells(*game).size()) + (game->food ? 1 : 0);
        for (int i = 0; i < 40; ++i)
            shell.timerTick();
        shell.keyPress(HandsetKey::F11);  // back to the menu with the game kept
        // Segments are still held while the menu shows, so the zero after the block is the work of
        // the shell's destructor.
        EXPECT_GT(watch.live, 0);
    }
    EXPECT_EQ(watch.live, 0);
}

}  // namespace
