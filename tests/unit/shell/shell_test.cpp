// Dispatch, launch and resume, the repaint handshake, dialogs and quit, through the shell.
#include <cstdlib>
#include <type_traits>
#include <gtest/gtest.h>

#include "common/random.h"
#include "common/recording_painter.h"
#include "fake_host.h"
#include "shell/dialogs.h"
#include "menu/layout.h"
#include "shell/keymap.h"

using namespace block;
using namespace snake;
using namespace color;
using namespace pbox;
using namespace mine;

namespace {

using namespace HandsetKey;

// Gtest builds this fixture anew for each test, so every test starts on the menu with entry 1
// selected, no game records and the level keys off. Tests drive the shell through keys and ticks,
// then read the outcome from the fake host's counters and the shell's records.
class ShellTest : public ::testing::Test {
protected:
    FakeHost host;
    // The shell is built from the host, and members are initialised in declaration order, so host
    // has to stay declared above it.
    Shell shell{host};
    // Each dialog a key opens is closed right after it with this result, as the replay driver does.
    int dialogAnswer = 1;

    // Closing a dialog before the next key lets one list hold several dialog keys. A test that
    // needs a dialog to stay open must call shell.keyPress itself.
    void keys(std::initializer_list<int> codes)
    {
        for (int c : codes) {
            shell.keyPress(c);
            if (shell.dialogOpen())
                shell.closeDialog(dialogAnswer);
        }
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            shell.timerTick();
    }
    // Must be called while the menu shows, since the keys move the menu's selection. Each Right,
    // Left pair goes to entry 2 and back, so the selection ends on entry 1 and callers can count
    // their next path from there.
    void unlockLevelKeys()
    {
        // Up then Left reach entry 1 from anywhere without touching the gesture count.
        keys({Up, Left});
        // The cap of 20 pairs makes a gesture that no longer works end in a failed expectation in
        // the caller instead of an endless loop.
        for (int i = 0; i < 20 && !shell.levelKeysEnabled(); ++i)
            keys({Right, Left});
    }
};

TEST_F(ShellTest, StartsOnTheMenuWithNoGameRecords)
{
    EXPECT_EQ(shell.currentScreen(), SCREEN_MENU);
    EXPECT_FALSE(shell.levelKeysEnabled());
    EXPECT_EQ(shell.record<BlockGame>(), nullptr);
    EXPECT_EQ(shell.record<SnakeGame>(), nullptr);
    EXPECT_EQ(shell.record<ColorScreen>(), nullptr);
    EXPECT_EQ(shell.record<PBoxGame>(), nullptr);
    EXPECT_EQ(shell.record<MineGame>(), nullptr);
    // The launch tests count from this entry: Return alone starts Block, and one Right before it
    // starts Snake.
    EXPECT_EQ(shell.menu().selectedEntry, 1);
}

// The path holds the menu keys pressed from entry 1, without the final Return, which the tests
// press themselves.
struct LaunchCase {
    std::vector<int> path;
    ScreenId screen;
};

class ShellLaunch : public ShellTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(ShellLaunch, SelectCreatesResetsAndShowsTheChosenGame)
{
    for (int k : GetParam().path)
        shell.keyPress(k);
    // Counted after the path keys, so the two comparisons below measure just the Return and the
    // one tick after it.
    const int before = host.repaints;
    shell.keyPress(Return);
    EXPECT_EQ(shell.currentScreen(), GetParam().screen);
    EXPECT_EQ(host.repaints, before) << "a key press asks for no repaint";
    EXPECT_FALSE(shell.menu().launchRequest);
    ticks(1);
    EXPECT_EQ(host.repaints, before + 1) << "the new screen is drawn after the next tick";
}

// Follows the repaint flag of two records: painting clears the flag of the showing screen and
// leaves that of a hidden one pending.
TEST_P(ShellLaunch, PaintDrawsTheShowingScreenAndClearsItsRepaintRequest)
{
    RecordingPainter menuPicture;
    ASSERT_TRUE(shell.showingScreenNeedsRepaint()) << "the menu's first picture";
    shell.paint(menuPicture);
    EXPECT_FALSE(shell.showingScreenNeedsRepaint());
    for (int k : GetParam().path)
        shell.keyPress(k);
    shell.keyPress(Return);
    ASSERT_TRUE(shell.showingScreenNeedsRepaint()) << "a launched game asks to be drawn";
    RecordingPainter painter;
    shell.paint(painter);
    EXPECT_FALSE(shell.showingScreenNeedsRepaint());
    EXPECT_FALSE(painter.ops.empty());
    // The first paint had cleared this flag, so it was set again by the keys since then. With the
    // empty path of Block that is the Return alone.
    EXPECT_TRUE(shell.screen(SCREEN_MENU).needsRepaint()) << "the menu's own request (from the keys) stays";
}

// The paths mix arrows and digits on purpose: 6 moves like Right and 8 like Down. Down goes from
// entry 1 to entry 4, PBox, so 8 then 6 ends on entry 5, Mine.
INSTANTIATE_TEST_SUITE_P(FiveEntries, ShellLaunch,
                         ::testing::Values(LaunchCase{{}, SCREEN_BLOCK}, LaunchCase{{Right}, SCREEN_SNAKE},
                                           LaunchCase{{'6', '6'}, SCREEN_COLOR}, LaunchCase{{Down}, SCREEN_PBOX},
                                           LaunchCase{{'8', '6'}, SCREEN_MINE}));

// Every game of the table of screens, a new one too: its menu entry (reached with Right from the
// first) starts it at its place, with its own record; a click on its entry's frame does the same.
TEST(ShellScreens, EachMenuEntryStartsTheScreenAtItsPlace)
{
    // The lambda is instantiated once per table entry, with R as that screen's record type, so the
    // record lookup below is checked by type as well as by id.
    forEachScreen([](const auto& typed) {
        using R = typename std::decay_t<decltype(typed)>::Record;
        const ScreenId id = typed.entry.id;
        if (id == SCREEN_MENU)
            return;
        EXPECT_EQ(screenIdOf<R>(), id);
        // Each route gets its own host and shell. With a shared one, the second route would start
        // from a moved selection and find the record already created.
        for (bool byClick : {false, true}) {
            FakeHost host;
            Shell shell{host};
            if (byClick) {
                const MenuEntry& e = menuEntry(id);
                // Half the frame size added to its corner gives the middle of the frame, well away
                // from its edges.
                shell.click(e.frameX + MENU_FRAME_SIZE / 2, e.frameY + MENU_FRAME_SIZE / 2, false);
            } else {
                // Starts at 1 because entry 1 is already selected: id 3 takes two Rights, id 1
                // none.
                for (int i = 1; i < id; ++i)
                    shell.keyPress(Right);
                shell.keyPress(Return);
            }
            EXPECT_EQ(shell.currentScreen(), id) << typed.entry.name << (byClick ? " by click" : " by keys");
            EXPECT_NE(shell.record<R>(), nullptr) << typed.entry.name;
            EXPECT_STREQ(shell.screen(id).entry().name, typed.entry.name);
        }
    });
}

TEST_F(ShellTest, RightSoftKeyReturnsToMenuRepaintsAndResumesTheGame)
{
    keys({Right, Return});
    ASSERT_NE(shell.record<SnakeGame>(), nullptr);
    const SnakeGame* snake = shell.record<SnakeGame>();
    ticks(12);
    const int before = host.repaints;
    keys({F11});
    EXPECT_EQ(shell.currentScreen(), SCREEN_MENU);
    // Going back to the menu asks the host for a repaint at once, without a tick, unlike a launch,
    // whose request waits for the next tick.
    EXPECT_EQ(host.repaints, before + 1);
    // While the menu shows, the game gets no ticks.
    const SnakeGame frozen = *snake;
    ticks(50);
    EXPECT_EQ(snake->tickCount, frozen.tickCount);
    EXPECT_EQ(snake->head->x, frozen.head->x);
    keys({Return});
    EXPECT_EQ(shell.currentScreen(), SCREEN_SNAKE);
    EXPECT_EQ(shell.record<SnakeGame>(), snake) << "the record is kept, not re-created";
    EXPECT_EQ(snake->state, STATE_RUNNING);
    EXPECT_EQ(snake->tickCount, frozen.tickCount) << "resumed, not reset";
    // The screen still shows the menu at this point, so a resumed game has to ask for its own
    // picture even though nothing in it has changed.
    EXPECT_TRUE(snake->needsRepaint);
}

// The counterpart of resuming: the same F11 and Return leave a running game running, but start a
// finished one afresh.
TEST_F(ShellTest, FinishedGameStartsAgainWhenChosen)
{
    keys({Right, Right, Right, Right, Return}); // Mine
    ASSERT_EQ(shell.currentScreen(), SCREEN_MINE);
    keys({F11, Return});
    EXPECT_EQ(shell.record<MineGame>()->state, STATE_RUNNING);
    // Walk Mine into GAME OVER by opening every cell until a mine is hit.
    for (int row = 0; row < 9 && shell.record<MineGame>()->state != STATE_GAME_OVER; ++row)
        for (int col = 0; col < 9 && shell.record<MineGame>()->state != STATE_GAME_OVER; ++col) {
            // Even rows are walked with Right and odd rows with Left, going Down after the ninth
            // step. Both loop conditions test the state, so no further cell is opened once a mine
            // has ended the game.
            keys({Return});
            if (shell.record<MineGame>()->state != STATE_GAME_OVER)
                keys({row % 2 == 0 ? Right : Left});
            if (col == 8)
                keys({Down});
        }
    ASSERT_EQ(shell.record<MineGame>()->state, STATE_GAME_OVER);
    keys({F11, Return});
    EXPECT_EQ(shell.record<MineGame>()->state, STATE_RUNNING);
}

// Presses Page Up on the same Mine board before and after the gesture, so the changed level can be
// put down to the unlocked keys.
TEST_F(ShellTest, LevelKeysOnlyAfterTheGesture)
{
    keys({Down, Right, Return});
    ASSERT_EQ(shell.currentScreen(), SCREEN_MINE);
    keys({Prior});
    EXPECT_EQ(shell.record<MineGame>()->level, 1) << "Page Up is CMD_NONE while the level keys are off";
    keys({F11});
    // F11 has to come first, because the gesture is made on the menu. It leaves entry 1 selected,
    // so Down, Right, Return leads to Mine again, still at level 1.
    unlockLevelKeys();
    EXPECT_TRUE(shell.levelKeysEnabled());
    keys({Down, Right, Return});
    ASSERT_EQ(shell.currentScreen(), SCREEN_MINE);
    keys({Prior});
    EXPECT_EQ(shell.record<MineGame>()->level, 2);
    keys({Next});
    EXPECT_EQ(shell.record<MineGame>()->level, 1);
}

TEST_F(ShellTest, DialogsShowTheRightTextAndPrintOneResultLineEach)
{
    // Hour 23 is the edge case of the traditional double-hours: the first one, 子, begins at 23:00,
    // before midnight. The single-digit minute and second show that numbers are not padded.
    host.time = {23, 7, 3};
    keys({Asterisk, NumberSign, Digit0});
    ASSERT_EQ(host.dialogs.size(), 3u);
    EXPECT_EQ(host.dialogs[0].title, KEY_HELP_DIALOG.title);
    EXPECT_EQ(host.dialogs[1].title, "关于");
    EXPECT_EQ(host.dialogs[2].title, "当前时间:");
    EXPECT_EQ(host.dialogs[2].text, "23时 7分 3秒 子(鼠)");
    EXPECT_EQ(host.output, "result=1\nresult=1\nresult=1\n");
    EXPECT_EQ(host.repaints, 3) << "the window is drawn again after each dialog";

    dialogAnswer = 0;
    // Down and Return launch PBox first, so this time the help is asked for inside a game, and it
    // lists the replay, undo and redo keys.
    keys({Down, Return, Asterisk});
    EXPECT_EQ(host.dialogs.back().text, "退格键(删除键):重玩本关\nU/Ctrl+Z:撤销 Y/Ctrl+Y:重做");
    // The expected line is 9 characters long with its newline, so this compares just the last line
    // printed, which carries the new answer 0.
    EXPECT_EQ(host.output.substr(host.output.size() - 9), "result=0\n");
}

TEST_F(ShellTest, HangUpQuitsAtOnceWithoutDispatch)
{
    RecordingPainter painter;
    // The menu starts with a repaint pending. Painting clears it, so a flag set later could come
    // only from the hang-up key.
    shell.paint(painter);
    ASSERT_FALSE(shell.menu().needsRepaint);
    keys({F2});
    EXPECT_TRUE(host.quit);
    // No command reached the menu: even CMD_NONE would leave it as it is, so check on a game
    // whose every command asks for a repaint.
    EXPECT_FALSE(shell.menu().needsRepaint);
    // The fake host merely records the quit request, so the shell goes on taking keys and the
    // check can continue in a game.
    keys({Return}); // Block: every command it handles while running asks for a repaint
    shell.paint(painter);
    ASSERT_FALSE(shell.record<BlockGame>()->needsRepaint);
    keys({F2});
    EXPECT_FALSE(shell.record<BlockGame>()->needsRepaint);
    // The control for the check above: a key with no command of its own does set the flag, so the
    // unset flag after F2 shows that F2 was not passed on.
    keys({'1'});
    EXPECT_TRUE(shell.record<BlockGame>()->needsRepaint) << "an unmapped key does reach the game";
}

TEST_F(ShellTest, UnmappedAndOddKeysReachTheScreenAsNothing)
{
    ticks(5);
    const MainMenu before = shell.menu();
    for (int code : {0, -1, int('1'), int('3'), int('7'), int('9'), int('A'), 0xffff, 0x7fffffff, 0x1030})
        shell.keyPress(code);
    EXPECT_EQ(shell.currentScreen(), SCREEN_MENU);
    EXPECT_EQ(shell.menu().selectedEntry, before.selectedEntry);
    EXPECT_EQ(shell.menu().needsRepaint, before.needsRepaint);
    EXPECT_TRUE(host.dialogs.empty());
}

// With the menu's first request painted away, ticks 1 to 4 leave the host alone and the fifth
// passes on the menu's next request.
TEST_F(ShellTest, TickRequestsRepaintOnlyWhenTheScreenWantsOne)
{
    RecordingPainter painter;
    shell.paint(painter); // the first picture of the menu
    for (int t = 1; t <= 4; ++t) {
        shell.timerTick();
        EXPECT_EQ(host.repaints, 0) << t;
    }
    shell.timerTick();
    EXPECT_EQ(host.repaints, 1);
}

} // namespace

namespace {

struct FocusCase {
    std::vector<int> before; // keys after launching Block
    GameState expected;
};

class ShellFocus : public ShellTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(ShellFocus, LosingFocusPausesARunningBlockGameWithoutRandomDraws)
{
    keys({HandsetKey::Return}); // Block
    for (int k : GetParam().before)
        shell.keyPress(k);
    // A copy taken before the focus loss, to show that pausing changes neither the score nor the
    // row of the falling piece.
    const BlockGame before = *shell.record<BlockGame>();
    shell.focusLost();
    EXPECT_EQ(shell.record<BlockGame>()->state, GetParam().expected);
    EXPECT_EQ(shell.record<BlockGame>()->score, before.score);
    EXPECT_EQ(shell.record<BlockGame>()->current.cells[0].row, before.current.cells[0].row);
    // Resumed with the one key the player knows.
    if (GetParam().expected == STATE_PAUSED) {
        keys({HandsetKey::Return});
        EXPECT_EQ(shell.record<BlockGame>()->state, STATE_RUNNING);
    }
}

// Block's first Return keeps it running and the second pauses it. The first two cases therefore
// lose focus while running, and the third while already paused, where a plain toggle would wrongly
// resume the game.
INSTANTIATE_TEST_SUITE_P(PauseToggle, ShellFocus,
                         ::testing::Values(FocusCase{{}, STATE_PAUSED}, FocusCase{{HandsetKey::Return}, STATE_PAUSED},
                                           FocusCase{{HandsetKey::Return, HandsetKey::Return}, STATE_PAUSED}));

TEST_F(ShellTest, LosingFocusLeavesOtherScreensAndStatesAlone)
{
    shell.focusLost();
    EXPECT_EQ(shell.currentScreen(), SCREEN_MENU);
    keys({HandsetKey::Right, HandsetKey::Right, HandsetKey::Return}); // Color keeps flashing
    shell.focusLost();
    EXPECT_EQ(shell.record<ColorScreen>()->state, STATE_RUNNING);
    // The menu keeps its selection on Color, entry 3, so a single Left reaches Snake.
    keys({HandsetKey::F11, HandsetKey::Left, HandsetKey::Return}); // Snake
    shell.focusLost();
    EXPECT_EQ(shell.record<SnakeGame>()->state, STATE_PAUSED);
    keys({HandsetKey::Return});
    EXPECT_EQ(shell.record<SnakeGame>()->state, STATE_RUNNING);
}

TEST_F(ShellTest, LosingFocusDrawsNoRandomNumber)
{
    keys({HandsetKey::Return});
    // Has to be a copy: a reference would compare the sequence with itself and hide a draw.
    const Random before = shell.random();
    shell.focusLost();
    EXPECT_TRUE(shell.random() == before);
}

} // namespace

namespace {

TEST_F(ShellTest, RestartedGameIsDrawnAtTheNextTick)
{
    keys({HandsetKey::Return}); // Block
    // Drop pieces straight down until the well overflows.
    for (int i = 0; i < 5000 && shell.record<BlockGame>()->state != STATE_GAME_OVER; ++i) {
        keys({HandsetKey::Down});
        ticks(1);
    }
    ASSERT_EQ(shell.record<BlockGame>()->state, STATE_GAME_OVER);
    keys({HandsetKey::F11});
    RecordingPainter painter;
    // Painting the menu clears its pending request, so the one repaint counted below belongs to
    // the restarted game.
    shell.paint(painter);
    const int before = host.repaints;
    keys({HandsetKey::Return});
    EXPECT_EQ(shell.record<BlockGame>()->state, STATE_RUNNING);
    ticks(1);
    EXPECT_EQ(host.repaints, before + 1) << "the new game replaces the menu at once, not after its first fall";
}

} // namespace

namespace {

// A game is under way (what keeps a phone's display awake) on a game's screen, outside dialogs,
// before it ends, and for a game of ticks while it is not paused.
TEST(GameUnderWay, OnlyWhileAGameRuns)
{
    // Uses the shell directly instead of the fixture, whose keys helper would close the help
    // dialog before its effect could be checked.
    FakeHost host;
    Shell shell(host);
    const auto paint = [&shell] {
        RecordingPainter painter;
        shell.paint(painter);
    };
    paint();
    EXPECT_FALSE(shell.gameUnderWay()) << "the menu";
    shell.keyPress(HandsetKey::Return); // Block
    shell.timerTick();
    paint();
    EXPECT_TRUE(shell.gameUnderWay()) << "Block falling";
    shell.keyPress(HandsetKey::Asterisk);
    EXPECT_FALSE(shell.gameUnderWay()) << "a dialog open";
    shell.closeDialog(1);
    EXPECT_TRUE(shell.gameUnderWay()) << "the dialog closed";
    // Pauses Block the way a real loss of focus does, which ends the game's being under way though
    // its record stays.
    shell.focusLost();
    paint();
    EXPECT_FALSE(shell.gameUnderWay()) << "Block paused";
    shell.keyPress(HandsetKey::F11); // back to the menu
    // The selection is still on Block, entry 1, so Down leads to PBox.
    shell.keyPress(HandsetKey::Down);
    shell.keyPress(HandsetKey::Return); // PBox: no ticks, never paused
    paint();
    EXPECT_TRUE(shell.gameUnderWay()) << "PBox";
}

} // namespace
