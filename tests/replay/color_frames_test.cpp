// Golden frames of the Color screen: black start, the first random colour, messages, white light.
#include <gtest/gtest.h>

#include <cstdlib>

#include "unit/test_random.h"
#include "replay/replay_harness.h"

namespace {

// From the menu's first entry, two steps right reach "Color".
constexpr const char* LAUNCH_COLOR = "key Right Right Return\ntick\n";

// The first colour of a fresh process: red, green, blue from the random sequence.
Rgb firstRandomColour()
{
    seedRandom(1);
    const int r = nextRandom() % 255;
    const int g = nextRandom() % 255;
    const int b = nextRandom() % 255;
    return Rgb{uint8_t(r), uint8_t(g), uint8_t(b)};
}

constexpr int messageX = 65, messageY = 120, messageW = 110, messageH = 22;

TEST(ColorFrames, StartsBlackThenFillsTheWholePictureWithTheFirstColourAtOneSecond)
{
    const Rgb first = firstRandomColour();
    const ReplayResult r =
        runReplay(std::string(LAUNCH_COLOR) + "shot black.png\ntick 8\nshot still.png\ntick\nshot colour.png\n");
    ASSERT_EQ(r.status, 0) << r.error;
    const Picture& black = r.shots.at("black.png");
    EXPECT_EQ(countColour(black, 0, 0, 240, 320, RGB_BLACK), 240 * 320);
    EXPECT_EQ(countColour(r.shots.at("still.png"), 0, 0, 240, 320, RGB_BLACK), 240 * 320);
    // Ten ticks on the screen: the colour covers every pixel, corners included, with no text.
    const Picture& colour = r.shots.at("colour.png");
    ASSERT_NE(first, RGB_BLACK);
    EXPECT_EQ(countColour(colour, 0, 0, 240, 320, first), 240 * 320);
}

TEST(ColorFrames, SpeedMessageIsWhiteOnTheColourAndGoesAfterFifteenTicks)
{
    const ReplayResult r = runReplay(std::string(LAUNCH_COLOR) +
                                     "key Up\ntick\nshot message.png\ntick 13\nshot late.png\ntick\nshot gone.png\n");
    ASSERT_EQ(r.status, 0) << r.error;
    const Picture& message = r.shots.at("message.png");
    const int whiteInBox = countColour(message, messageX, messageY, messageW, messageH, RGB_WHITE);
    EXPECT_GT(whiteInBox, 20);
    // The text stays inside its box.
    EXPECT_EQ(countColour(message, 0, 0, 240, 320, RGB_WHITE), whiteInBox);
    EXPECT_GT(countColour(r.shots.at("late.png"), messageX, messageY, messageW, messageH, RGB_WHITE), 20);
    EXPECT_EQ(countColour(r.shots.at("gone.png"), 0, 0, 240, 320, RGB_WHITE), 0);
}

TEST(ColorFrames, SlowestSpeedIsSteadyWhiteWithABlackMessageThatGoes)
{
    const ReplayResult r = runReplay(std::string(LAUNCH_COLOR) +
                                     "key Right Right Right Right\ntick\nshot message.png\ntick 14\nshot plain.png\n"
                                     "tick 100\nshot later.png\n");
    ASSERT_EQ(r.status, 0) << r.error;
    const Picture& message = r.shots.at("message.png");
    const int blackInBox = countColour(message, messageX, messageY, messageW, messageH, RGB_BLACK);
    EXPECT_GT(blackInBox, 20);
    EXPECT_EQ(countColour(message, 0, 0, 240, 320, RGB_WHITE), 240 * 320 - blackInBox);
    // Colours keep being drawn underneath, but the screen stays white.
    EXPECT_EQ(countColour(r.shots.at("plain.png"), 0, 0, 240, 320, RGB_WHITE), 240 * 320);
    EXPECT_EQ(countColour(r.shots.at("later.png"), 0, 0, 240, 320, RGB_WHITE), 240 * 320);
}

}  // namespace
