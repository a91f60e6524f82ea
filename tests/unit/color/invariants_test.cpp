// Range checks of the Color screen record catch each field out of range.
#include <gtest/gtest.h>

#include <functional>

#include "unit/test_random.h"
#include "games/color/invariants.h"

using namespace color;

namespace {

ColorScreen resetScreen()
{
    ColorScreen s{};
    reset(s);
    return s;
}

TEST(ColorInvariants, HoldAfterResetAndThroughPlay)
{
    seedRandom(1);
    ColorScreen s = resetScreen();
    EXPECT_EQ(invariantViolation(s), "");
    const Command script[] = {CMD_UP, CMD_UP, CMD_UP, CMD_UP, CMD_LEFT, CMD_RIGHT, CMD_RIGHT, CMD_DOWN, CMD_SELECT};
    for (Command c : script) {
        handleCommand(s, c);
        ASSERT_EQ(invariantViolation(s), "") << c;
        for (int t = 0; t < 120; ++t) {
            tick(s);
            ASSERT_EQ(invariantViolation(s), "") << c << " tick " << t;
        }
    }
}

struct BrokenField {
    const char* what;
    std::function<void(ColorScreen&)> breakIt;
};

TEST(ColorInvariants, ReportEachFieldOutOfRange)
{
    const BrokenField cases[] = {
        {"not reset", [](ColorScreen& s) { s = ColorScreen{}; }},
        {"state", [](ColorScreen& s) { s.state = STATE_GAME_OVER; }},
        {"speed", [](ColorScreen& s) { s.speed = 15; }},
        {"negative tick count", [](ColorScreen& s) { s.tickCount = -1; }},
        {"tick count at the slowest speed", [](ColorScreen& s) { s.tickCount = 100; }},
        {"negative countdown", [](ColorScreen& s) { s.messageCountdown = -1; }},
        {"countdown too long", [](ColorScreen& s) { s.messageCountdown = 16; }},
        {"component 255", [](ColorScreen& s) { s.color = Rgb{0, 255, 0}; }},
    };
    for (const BrokenField& c : cases) {
        ColorScreen s = resetScreen();
        c.breakIt(s);
        EXPECT_NE(invariantViolation(s), "") << c.what;
    }
}

TEST(ColorInvariants, AcceptTheEdgesOfEachRange)
{
    ColorScreen s = resetScreen();
    s.speed = 100;
    s.tickCount = 99;
    s.messageCountdown = 15;
    s.color = Rgb{254, 254, 254};
    EXPECT_EQ(invariantViolation(s), "");
}

}  // namespace
