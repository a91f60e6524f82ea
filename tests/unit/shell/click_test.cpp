// Clicks through the shell: menu entries started from any highlight with the gesture left alone, the keys' own dispatch, and the clicks that do nothing.
#include <gtest/gtest.h>

#include <vector>

#include "fake_host.h"
#include "menu/layout.h"
#include "shell/keymap.h"

using namespace block;
using namespace snake;
using namespace color;
using namespace pbox;
using namespace mine;

namespace {

using namespace HandsetKey;

struct Box {
    int x, y, w, h;
};

// Every pixel of a box gives the same entry; so do the icon frame and the name box.
std::vector<std::pair<int, int>> cornersAndCentre(Box b)
{
    return {{b.x, b.y}, {b.x + b.w - 1, b.y}, {b.x, b.y + b.h - 1}, {b.x + b.w - 1, b.y + b.h - 1},
            {b.x + b.w / 2, b.y + b.h / 2}};
}

TEST(MenuClick, EveryEntryFromEveryHighlightStartsItWithoutTouchingTheGesture)
{
    for (int from = 1; from <= MENU_ENTRY_COUNT; ++from) {
        for (int entry = 1; entry <= MENU_ENTRY_COUNT; ++entry) {
            const MenuEntry& e = menuEntry(entry);
            for (Box b : {Box{e.frameX, e.frameY, MENU_FRAME_SIZE, MENU_FRAME_SIZE},
                          Box{e.labelX, e.labelY, MENU_LABEL_WIDTH - 1, MENU_LABEL_HEIGHT}}) {
                for (auto [x, y] : cornersAndCentre(b)) {
                    MainMenu m{};
                    reset(m);
                    m.selectedEntry = from;
                    m.rightPressCount = 3; // a gesture half done
                    CommandSink sink;
                    pointerCommands(m, x, y, false, sink);
                    ASSERT_GT(sink.count, 0) << from << " -> " << entry << " at " << x << "," << y;
                    EXPECT_EQ(sink.commands[sink.count - 1], CMD_SELECT);
                    EXPECT_LE(sink.count, 4) << "a short way round";
                    for (int i = 0; i < sink.count; ++i)
                        handleCommand(m, sink.commands[i]);
                    EXPECT_EQ(m.selectedEntry, entry) << from << " -> " << entry << " at " << x << "," << y;
                    EXPECT_TRUE(m.launchRequest);
                    EXPECT_EQ(m.rightPressCount, 3) << from << " -> " << entry;
                    EXPECT_FALSE(m.levelControlOn);
                }
            }
        }
    }
}

TEST(MenuClick, NothingBetweenTheEntriesOrWhileTheMessageShows)
{
    MainMenu m{};
    reset(m);
    for (auto [x, y] : {std::pair{0, 0}, {24, 60}, {75, 60}, {220, 150}, {160, 150}, {120, 300}, {28, 107}}) {
        CommandSink sink;
        pointerCommands(m, x, y, false, sink);
        EXPECT_EQ(sink.count, 0) << x << "," << y;
    }
    // Block's name box and Snake's share column 97: the later name, which starts there, wins.
    CommandSink shared;
    pointerCommands(m, 97, 90, false, shared);
    // The way there (1 -> 5 -> 2 with five entries) avoids the gesture's Right from 1, and the
    // commands walk the menu to entry 2 and start it.
    ASSERT_GE(shared.count, 2);
    EXPECT_NE(shared.commands[0], CMD_RIGHT);
    MainMenu walked = m;
    for (int i = 0; i + 1 < shared.count; ++i)
        handleCommand(walked, shared.commands[i]);
    EXPECT_EQ(walked.selectedEntry, 2);
    EXPECT_EQ(walked.rightPressCount, 0);
    m.messageCountdown = 4;
    CommandSink hidden;
    pointerCommands(m, 50, 60, false, hidden);
    EXPECT_EQ(hidden.count, 0);
}

class ShellClick : public ::testing::Test {
protected:
    FakeHost host;
    Shell shell{host};
    void clickEntry(int entry)
    {
        const MenuEntry& e = menuEntry(entry);
        shell.click(e.frameX + 25, e.frameY + 25, false);
    }
};

TEST_F(ShellClick, StartsTheGameAndGoesOnThroughTheGamesClicks)
{
    clickEntry(4);
    ASSERT_EQ(shell.currentScreen(), SCREEN_PBOX);
    const PBoxGame& pbox = *shell.record<PBoxGame>();
    shell.click(PBOX_MAP_X + 15 * 8 + 7, PBOX_MAP_Y + 15 * 7 + 7, false);
    EXPECT_EQ(pbox.playerRow, 7) << "the walk below the start";
    shell.keyPress(Undo);
    EXPECT_EQ(pbox.playerRow, 6) << "the undo key reaches PBox";
    shell.keyPress(Redo);
    EXPECT_EQ(pbox.playerRow, 7);
    EXPECT_TRUE(host.dialogs.empty());
    EXPECT_FALSE(shell.levelKeysEnabled());
}

TEST_F(ShellClick, NothingOutsideThePictureOnScreensWithoutClicksOrUnderADialog)
{
    for (auto [x, y] : {std::pair{-1, 60}, {240, 60}, {50, 320}, {50, -100000}})
        shell.click(x, y, false);
    EXPECT_EQ(shell.currentScreen(), SCREEN_MENU);
    EXPECT_EQ(shell.menu().selectedEntry, 1);

    clickEntry(2);
    ASSERT_EQ(shell.currentScreen(), SCREEN_SNAKE);
    const SnakeGame before = *shell.record<SnakeGame>();
    shell.click(120, 160, false);
    shell.click(120, 160, true);
    const SnakeGame& after = *shell.record<SnakeGame>();
    EXPECT_TRUE(after.dx == before.dx && after.dy == before.dy && after.state == before.state)
        << "Snake takes no clicks";

    shell.keyPress(F11);
    shell.keyPress(Asterisk);
    ASSERT_TRUE(shell.dialogOpen());
    clickEntry(5);
    EXPECT_EQ(shell.currentScreen(), SCREEN_MENU) << "the dialog has its own buttons";
    EXPECT_EQ(shell.menu().selectedEntry, 2);
}

TEST_F(ShellClick, UndoAndRedoAreKeysWithoutACommandElsewhere)
{
    clickEntry(5);
    ASSERT_EQ(shell.currentScreen(), SCREEN_MINE);
    const MineGame before = *shell.record<MineGame>();
    shell.keyPress(Undo);
    shell.keyPress(Redo);
    const MineGame& after = *shell.record<MineGame>();
    EXPECT_EQ(after.cursorColumn, before.cursorColumn);
    EXPECT_EQ(after.cursorRow, before.cursorRow);
    EXPECT_EQ(after.flagCount, before.flagCount);
}

} // namespace
