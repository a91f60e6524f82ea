// Color screen rules: speed order and wrap-around, colour pace, random draw order, commands.
#include <gtest/gtest.h>

#include <cstdlib>

#include "unit/test_random.h"
#include "games/color/color.h"

using namespace color;

namespace {

ColorScreen freshScreen()
{
    ColorScreen s{};
    reset(s);
    return s;
}

// The next colour the shared sequence gives, drawn red, green, blue.
Rgb nextColourFromSequence()
{
    const int r = nextRandom() % 255;
    const int g = nextRandom() % 255;
    const int b = nextRandom() % 255;
    return Rgb{uint8_t(r), uint8_t(g), uint8_t(b)};
}

TEST(ColorReset, StartsBlackAtOneSecondWithoutMessageAndAsksForPaint)
{
    ColorScreen s{};
    s.tickCount = 7;  // reset leaves the tick count alone
    reset(s);
    EXPECT_EQ(s.speed, 10);
    EXPECT_EQ(s.tickCount, 7);
    EXPECT_EQ(s.messageCountdown, 0);
    EXPECT_EQ(s.color, RGB_BLACK);
    EXPECT_EQ(s.state, STATE_RUNNING);
    EXPECT_TRUE(s.needsRepaint);
}

struct SpeedStep {
    int32_t from;
    Command command;
    int32_t to;
};

class ColorSpeedStep : public ::testing::TestWithParam<SpeedStep> {};

TEST_P(ColorSpeedStep, MovesOnePlaceShowsMessageAndKeepsTickCount)
{
    const SpeedStep c = GetParam();
    ColorScreen s = freshScreen();
    s.speed = c.from;
    s.tickCount = 3;
    s.messageCountdown = 4;  // a press shows the message for the full time again
    s.needsRepaint = false;
    const Rgb colourBefore = s.color;
    handleCommand(s, c.command);
    EXPECT_EQ(s.speed, c.to);
    EXPECT_EQ(s.messageCountdown, 15);
    EXPECT_EQ(s.tickCount, 3);
    EXPECT_EQ(s.color, colourBefore);
    EXPECT_TRUE(s.needsRepaint);
}

// Forward (up, right): 5 10 20 30 50 100 then 5 again; back (down, left) the other way.
INSTANTIATE_TEST_SUITE_P(
    EverySpeedBothDirections, ColorSpeedStep,
    ::testing::Values(SpeedStep{5, CMD_UP, 10}, SpeedStep{10, CMD_RIGHT, 20}, SpeedStep{20, CMD_UP, 30},
                      SpeedStep{30, CMD_RIGHT, 50}, SpeedStep{50, CMD_UP, 100}, SpeedStep{100, CMD_UP, 5},
                      SpeedStep{100, CMD_RIGHT, 5}, SpeedStep{5, CMD_DOWN, 100}, SpeedStep{5, CMD_LEFT, 100},
                      SpeedStep{10, CMD_LEFT, 5}, SpeedStep{20, CMD_DOWN, 10}, SpeedStep{30, CMD_LEFT, 20},
                      SpeedStep{50, CMD_DOWN, 30}, SpeedStep{100, CMD_LEFT, 50}));

TEST(ColorSpeed, AnUnknownSpeedStaysButTheMessageStillShows)
{
    ColorScreen s = freshScreen();
    s.speed = 7;
    handleCommand(s, CMD_UP);
    EXPECT_EQ(s.speed, 7);
    EXPECT_EQ(s.messageCountdown, 15);
}

TEST(ColorSpeed, FourRightsFromDefaultReachWhiteAndAFifthWrapsToFastest)
{
    ColorScreen s = freshScreen();
    for (int i = 0; i < 4; ++i)
        handleCommand(s, CMD_RIGHT);
    EXPECT_EQ(s.speed, 100);
    handleCommand(s, CMD_RIGHT);
    EXPECT_EQ(s.speed, 5);
}

TEST(ColorCommands, OthersChangeNothingAndAskForNoRepaint)
{
    for (Command c : {CMD_NONE, CMD_RESTART, CMD_LEVEL_UP, CMD_LEVEL_DOWN, CMD_BACK, static_cast<Command>(1),
                      static_cast<Command>(-1)}) {
        ColorScreen s = freshScreen();
        s.speed = 30;
        s.tickCount = 12;
        s.messageCountdown = 5;
        s.color = Rgb{1, 2, 3};
        s.needsRepaint = false;
        handleCommand(s, c);
        EXPECT_EQ(s.speed, 30) << c;
        EXPECT_EQ(s.tickCount, 12) << c;
        EXPECT_EQ(s.messageCountdown, 5) << c;
        EXPECT_EQ(s.color, (Rgb{1, 2, 3})) << c;
        EXPECT_EQ(s.state, STATE_RUNNING) << c;
        EXPECT_FALSE(s.needsRepaint) << c;
    }
}

TEST(ColorCommands, SelectOnlyAsksForRepaint)
{
    ColorScreen s = freshScreen();
    s.speed = 20;
    s.messageCountdown = 0;
    s.needsRepaint = false;
    handleCommand(s, CMD_SELECT);
    EXPECT_TRUE(s.needsRepaint);
    EXPECT_EQ(s.speed, 20);
    EXPECT_EQ(s.messageCountdown, 0);
}

class ColorPace : public ::testing::TestWithParam<int32_t> {};

// Each speed changes the colour every `speed` ticks, drawing red, green, blue from the random sequence
// and nothing in between; with no message showing, only the change asks for a repaint.
TEST_P(ColorPace, ChangesColourEverySpeedTicks)
{
    const int32_t speed = GetParam();
    seedRandom(1);
    const Rgb first = nextColourFromSequence();
    const Rgb second = nextColourFromSequence();

    seedRandom(1);
    ColorScreen s = freshScreen();
    s.speed = speed;
    s.tickCount = 0;
    const Rgb expected[] = {first, second};
    for (const Rgb& colour : expected) {
        const Rgb before = s.color;
        for (int t = 1; t < speed; ++t) {
            s.needsRepaint = false;
            tick(s);
            ASSERT_FALSE(s.needsRepaint) << "speed " << speed << " tick " << t;
            ASSERT_EQ(s.color, before) << "speed " << speed << " tick " << t;
        }
        s.needsRepaint = false;
        tick(s);
        EXPECT_TRUE(s.needsRepaint) << "speed " << speed;
        EXPECT_EQ(s.color, colour) << "speed " << speed;
        EXPECT_EQ(s.tickCount, 0);
    }
}

// The white screen (100) keeps drawing and storing colours too.
INSTANTIATE_TEST_SUITE_P(EverySpeed, ColorPace, ::testing::Values(5, 10, 20, 30, 50, 100));

TEST(ColorPace, FirstVisitShowsFirstColourAtTheTenthTick)
{
    seedRandom(1);
    const Rgb first = nextColourFromSequence();
    seedRandom(1);
    ColorScreen s{};
    reset(s);
    for (int t = 1; t < 10; ++t)
        tick(s);
    EXPECT_EQ(s.color, RGB_BLACK);
    tick(s);
    EXPECT_EQ(s.color, first);
}

TEST(ColorPace, SteppingToAFasterSpeedBelowTheCountChangesAtTheNextTick)
{
    ColorScreen s = freshScreen();
    handleCommand(s, CMD_RIGHT);
    handleCommand(s, CMD_RIGHT);
    handleCommand(s, CMD_RIGHT);
    handleCommand(s, CMD_RIGHT);  // 100
    for (int t = 0; t < 40; ++t)
        tick(s);
    ASSERT_EQ(s.tickCount, 40);
    handleCommand(s, CMD_RIGHT);  // 5
    ASSERT_EQ(s.speed, 5);
    seedRandom(1);
    const Rgb expected = nextColourFromSequence();
    seedRandom(1);
    tick(s);
    EXPECT_EQ(s.tickCount, 0);
    EXPECT_EQ(s.color, expected);
}

TEST(ColorPace, NoComponentIsEver255)
{
    seedRandom(1);
    ColorScreen s = freshScreen();
    s.speed = 5;
    for (int t = 0; t < 5 * 3000; ++t) {
        tick(s);
        ASSERT_NE(s.color.r, 255);
        ASSERT_NE(s.color.g, 255);
        ASSERT_NE(s.color.b, 255);
    }
}

// The message counts down once per tick and only its end asks for a repaint.
TEST(ColorMessage, LastsFifteenTicksAndItsEndAsksForRepaint)
{
    ColorScreen s = freshScreen();
    s.tickCount = 0;
    handleCommand(s, CMD_UP);  // speed 20: no colour change within the 15 ticks
    for (int t = 1; t < 15; ++t) {
        s.needsRepaint = false;
        tick(s);
        ASSERT_EQ(s.messageCountdown, 15 - t);
        ASSERT_FALSE(s.needsRepaint) << "tick " << t;
    }
    s.needsRepaint = false;
    tick(s);
    EXPECT_EQ(s.messageCountdown, 0);
    EXPECT_TRUE(s.needsRepaint);
    s.needsRepaint = false;
    tick(s);
    EXPECT_EQ(s.messageCountdown, 0);
    EXPECT_FALSE(s.needsRepaint);
}

}  // namespace
