// The Color screen through the shell: first launch, resuming after the menu, unmapped keys.
#include <gtest/gtest.h>

#include "games/color/color.h"
#include "shell/keymap.h"
#include "shell/shell.h"
#include "common/recording_painter.h"

using namespace color;

namespace {

class QuietHost : public ShellHost {
public:
    int repaints = 0;
    void openDialog(const char*, const char*) override {}
    void requestRepaint() override { ++repaints; }
    void requestQuit() override {}
    LocalTime currentTime() override { return {}; }
    void writeOutput(std::string_view) override {}
};

class ColorThroughShell : public ::testing::Test {
protected:
    QuietHost host;
    Shell shell{host};

    void chooseColorFromMenu()
    {
        shell.keyPress(HandsetKey::Right);
        shell.keyPress(HandsetKey::Right);
        shell.keyPress(HandsetKey::Return);
        ASSERT_EQ(shell.currentScreen(), SCREEN_COLOR);
    }
};

TEST_F(ColorThroughShell, LeavingAndChoosingAgainKeepsSpeedAndColour)
{
    chooseColorFromMenu();
    shell.keyPress(HandsetKey::Up);  // speed 20
    for (int t = 0; t < 25; ++t)
        shell.timerTick();
    const ColorScreen before = *shell.record<ColorScreen>();
    ASSERT_EQ(before.speed, 20);
    ASSERT_NE(before.color, RGB_BLACK);

    shell.keyPress(HandsetKey::F11);
    ASSERT_EQ(shell.currentScreen(), SCREEN_MENU);
    for (int t = 0; t < 30; ++t)
        shell.timerTick();  // no ticks reach the colour screen
    shell.keyPress(HandsetKey::Return);
    ASSERT_EQ(shell.currentScreen(), SCREEN_COLOR);

    const ColorScreen& after = *shell.record<ColorScreen>();
    EXPECT_EQ(after.speed, 20);
    EXPECT_EQ(after.color, before.color);
    EXPECT_EQ(after.tickCount, before.tickCount);
    EXPECT_TRUE(after.needsRepaint);
}

TEST_F(ColorThroughShell, UnmappedKeyAsksForNoRepaint)
{
    chooseColorFromMenu();
    RecordingPainter p;
    shell.paint(p);
    ASSERT_FALSE(shell.showingScreenNeedsRepaint());
    shell.keyPress('7');
    shell.keyPress(HandsetKey::F9);  // restart does not reset this screen
    EXPECT_FALSE(shell.showingScreenNeedsRepaint());
    EXPECT_EQ(shell.record<ColorScreen>()->speed, 10);
}

}  // namespace
