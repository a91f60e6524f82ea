// Dialogs that do not block: the game ticks on under an open dialog, keys answer it through the shell.
#include <gtest/gtest.h>

#include "common/recording_painter.h"
#include "fake_host.h"
#include "shell/keymap.h"

using namespace block;
using namespace snake;
using namespace color;
using namespace pbox;
using namespace mine;

namespace {

using namespace HandsetKey;

// What a key could change in a running Snake game.
struct SnakeView {
    int32_t headX, headY, dx, dy, tickCount, pauseToggle, score;
    GameState state;
    bool needsRepaint;
    bool operator==(const SnakeView&) const = default;
};

SnakeView viewOf(const SnakeGame& g)
{
    return {g.head->x, g.head->y, g.dx, g.dy, g.tickCount, g.pauseToggle, g.score, g.state, g.needsRepaint};
}

// Snake running for a second, drawn, then the help dialog opened over it.
class OpenDialog : public ::testing::Test {
protected:
    FakeHost host;
    Shell shell{host};

    void SetUp() override
    {
        shell.keyPress(Right);
        shell.keyPress(Return);
        ASSERT_EQ(shell.currentScreen(), SCREEN_SNAKE);
        ticks(10);
        paint();
        shell.keyPress(Asterisk);
        ASSERT_TRUE(shell.dialogOpen());
        ASSERT_EQ(host.dialogs.size(), 1u);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            shell.timerTick();
    }
    void paint()
    {
        RecordingPainter painter;
        shell.paint(painter);
    }
    const SnakeGame& snake() const { return *shell.record<SnakeGame>(); }
};

TEST_F(OpenDialog, TicksGoOnUnderItAndAKeyClosesItWithOneResultLineAndOneRepaint)
{
    const int32_t headX = snake().head->x;
    int pictures = 0;
    for (int i = 0; i < 10; ++i) {
        const int asked = host.repaints;
        shell.timerTick();
        if (host.repaints > asked) {
            paint();
            ++pictures;
        }
    }
    EXPECT_EQ(snake().head->x, headX + 2 * SNAKE_CELL) << "two steps under the dialog";
    EXPECT_EQ(pictures, 2) << "each step is drawn";
    EXPECT_TRUE(shell.dialogOpen());
    EXPECT_EQ(host.output, "");

    paint();
    const int repaintsAtClose = host.repaints;
    shell.keyPress(Return);
    EXPECT_FALSE(shell.dialogOpen());
    EXPECT_EQ(host.dismissed, 1) << "the shell takes the host's dialog away";
    EXPECT_EQ(host.output, "result=1\n");
    EXPECT_EQ(host.repaints, repaintsAtClose + 1);
    EXPECT_TRUE(snake().needsRepaint) << "the key that opened the dialog reaches the game now, as no command";
    EXPECT_EQ(snake().state, STATE_RUNNING);
}

struct AnswerCase {
    const char* name;
    int key;
    const char* output;
    bool quits;
};

class DialogAnswer : public OpenDialog, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DialogAnswer, ClosesWithItsResultAndTheKeyDoesNothingElse)
{
    const AnswerCase c = GetParam();
    const SnakeView before = viewOf(snake());
    shell.keyPress(c.key);
    EXPECT_FALSE(shell.dialogOpen()) << c.name;
    EXPECT_EQ(host.dismissed, 1) << c.name;
    EXPECT_EQ(host.output, c.output) << c.name;
    EXPECT_EQ(host.quit, c.quits) << c.name;
    EXPECT_EQ(host.dialogs.size(), 1u) << c.name;
    EXPECT_EQ(shell.currentScreen(), SCREEN_SNAKE) << c.name << ": the right soft key only closes the dialog";
    SnakeView expected = before;
    // After a hang-up nothing more is dispatched; otherwise the game sees a key without a command.
    expected.needsRepaint = !c.quits;
    EXPECT_EQ(viewOf(snake()), expected) << c.name << ": no restart, pause or turn";
}

INSTANTIATE_TEST_SUITE_P(DialogKeys, DialogAnswer,
                         ::testing::Values(AnswerCase{"joystick centre", Return, "result=1\n", false},
                                           AnswerCase{"5", Digit5, "result=1\n", false},
                                           AnswerCase{"left soft key", F9, "result=1\n", false},
                                           AnswerCase{"right soft key", F11, "result=0\n", false},
                                           AnswerCase{"hang-up key", F2, "result=0\n", true}));

TEST_F(OpenDialog, OtherKeysDoNothingWhileItShows)
{
    const SnakeView before = viewOf(snake());
    for (int key : {Up, Down, Left, Right, Digit2, Digit4, Digit6, Digit8, F3, Prior, Next, Asterisk, NumberSign,
                    Digit0, int('1'), int('9'), int('A'), 0, -1, 0xffff}) {
        shell.keyPress(key);
        EXPECT_TRUE(shell.dialogOpen()) << key;
        EXPECT_EQ(viewOf(snake()), before) << key;
    }
    EXPECT_EQ(host.dialogs.size(), 1u) << "one dialog at a time";
    EXPECT_EQ(host.dismissed, 0);
    EXPECT_EQ(host.output, "");
    EXPECT_FALSE(host.quit);
    EXPECT_EQ(shell.currentScreen(), SCREEN_SNAKE);
}

TEST_F(OpenDialog, ClosedByTheHostItPrintsItsResultOnce)
{
    const int repaints = host.repaints;
    shell.closeDialog(0); // the Cancel button, or the window manager
    EXPECT_FALSE(shell.dialogOpen());
    EXPECT_EQ(host.output, "result=0\n");
    EXPECT_EQ(host.dismissed, 0) << "the host closed it itself";
    EXPECT_EQ(host.repaints, repaints + 1);
    shell.closeDialog(1);
    EXPECT_EQ(host.output, "result=0\n") << "no dialog is open any more";
    shell.keyPress(Asterisk);
    shell.closeDialog(1);
    EXPECT_EQ(host.output, "result=0\nresult=1\n");
}

TEST(DialogOverBanner, TheOpeningKeyLeavesLevelUpOnlyWhenTheDialogCloses)
{
    FakeHost host;
    Shell shell(host);
    shell.keyPress(Return); // Block
    shell.record<BlockGame>()->state = STATE_LEVEL_UP;
    shell.keyPress(NumberSign);
    for (int i = 0; i < 20; ++i)
        shell.timerTick();
    EXPECT_EQ(shell.record<BlockGame>()->state, STATE_LEVEL_UP) << "the banner stays under the dialog";
    shell.closeDialog(1);
    EXPECT_EQ(shell.record<BlockGame>()->state, STATE_RUNNING) << "as any key without a command does";
}

} // namespace
