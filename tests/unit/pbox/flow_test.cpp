// Level flow: reset, completion and LEVEL UP, the next level on any key, replay, level keys, pause, the win, tick pacing.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/pbox/pbox_boards.h"

namespace {

using pbox_test::atStartOf;
using pbox_test::boardFromRows;
using pbox_test::commandFor;
using pbox_test::freshGame;

// Level 1 worked out by hand: up, left twice and right across the middle, then down twice.
constexpr const char* LEVEL_ONE_BY_HAND = "UDLLRRDRLULDD";

void play(PBoxGame& g, std::string_view moves)
{
    for (char m : moves)
        handleCommand(g, commandFor(m));
}

// Level n's start with every box moved onto a target, as a finished board looks.
PBoxGame finishedBoard(int n)
{
    PBoxGame g = freshGame();
    g.level = n;
    loadLevel(g, n);
    for (auto& row : g.cells)
        for (PBoxCell& c : row)
            c = c == CELL_BOX ? CELL_FLOOR : c == CELL_TARGET ? CELL_BOX_ON_TARGET : c;
    return g;
}

TEST(PBoxReset, StartsLevelOneRunningAndKeepsToggleAndTicks)
{
    PBoxGame g{};
    g.pauseToggle = 1;
    g.tickCount = 3;
    g.level = 7;
    g.state = STATE_WON;
    reset(g);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_TRUE(atStartOf(g, 1));
    EXPECT_TRUE(g.needsRepaint);
    EXPECT_EQ(g.pauseToggle, 1);
    EXPECT_EQ(g.tickCount, 3);
}

TEST(PBoxLoadLevel, CopiesTheLevelAndChangesNothingElse)
{
    PBoxGame g = freshGame();
    g.level = 3;
    g.tickCount = 2;
    g.needsRepaint = false;
    const PBoxLevel before = pboxLevels[5];
    loadLevel(g, 5);
    EXPECT_TRUE(atStartOf(g, 5));
    play(g, "ULLLLUUU");
    EXPECT_FALSE(atStartOf(g, 5)) << "the moves changed the copy";
    g.needsRepaint = false;
    loadLevel(g, 5);
    EXPECT_TRUE(atStartOf(g, 5)) << "loading again gives the same map";
    EXPECT_TRUE(pbox_test::sameCells(pboxLevels[5].map, before.map)) << "play never writes the table";
    EXPECT_EQ(g.level, 3);
    EXPECT_EQ(g.tickCount, 2);
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_FALSE(g.needsRepaint);
}

TEST(PBoxCompletion, LevelOneShowsLevelUpThenTheNextKeyLoadsLevelTwo)
{
    PBoxGame g = freshGame();
    const std::string moves = LEVEL_ONE_BY_HAND;
    for (size_t i = 0; i + 1 < moves.size(); ++i) {
        handleCommand(g, commandFor(moves[i]));
        ASSERT_EQ(g.state, STATE_RUNNING) << "after move " << i;
    }
    handleCommand(g, commandFor(moves.back()));
    EXPECT_EQ(g.state, STATE_LEVEL_UP);
    EXPECT_EQ(g.level, 2) << "the level line already shows the next level";
    EXPECT_EQ(g.cells[9][7], CELL_BOX_ON_TARGET) << "the finished board stays up";
    EXPECT_TRUE(g.needsRepaint);

    g.needsRepaint = false;
    handleCommand(g, CMD_NONE);
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_EQ(g.level, 2);
    EXPECT_TRUE(atStartOf(g, 2));
    EXPECT_FALSE(g.needsRepaint) << "the tick's paced repaint shows the new board";
}

TEST(PBoxCompletion, BoxesOnTargetsCountAndAPushOffATargetUndoesIt)
{
    // The lower box stays on its target throughout; the upper one starts on a target.
    PBoxGame g = boardFromRows({"######", "#PX.T#", "#X...#", "######"});
    g.level = 4;
    handleCommand(g, CMD_RIGHT);
    EXPECT_EQ(g.state, STATE_RUNNING) << "the pushed box left its target";
    EXPECT_EQ(g.cells[2][3], CELL_TARGET) << "the target under the player is still there";
    EXPECT_EQ(g.cells[2][4], CELL_BOX);
    handleCommand(g, CMD_RIGHT);
    EXPECT_EQ(g.state, STATE_LEVEL_UP) << "no box off a target, the emptied target does not count";
    EXPECT_EQ(g.level, 5);
}

TEST(PBoxCompletion, FinishingLevelTenLevelsUpAndFinishingElevenWins)
{
    for (int level : {10, 11}) {
        PBoxGame g = boardFromRows({"#####", "#PBT#", "#####"});
        g.level = level;
        handleCommand(g, CMD_RIGHT);
        EXPECT_EQ(g.state, level == 10 ? STATE_LEVEL_UP : STATE_WON);
        EXPECT_EQ(g.level, 11);
    }
}

TEST(PBoxCompletion, FreshLevelsAreNeverComplete)
{
    PBoxGame g = freshGame();
    for (int n = 2; n <= PBOX_LEVEL_COUNT; ++n) {
        handleCommand(g, CMD_LEVEL_UP);
        EXPECT_EQ(g.state, STATE_RUNNING) << "level " << n;
        EXPECT_EQ(g.level, n);
        EXPECT_TRUE(atStartOf(g, n));
    }
}

// One command in one state: what it leaves behind.
enum class Board { Kept, Fresh };

struct CommandCase {
    const char* name;
    GameState state;
    int level;
    Command command;
    GameState wantState;
    int wantLevel;
    Board board; // Fresh: wantLevel's start
    bool repaint;
};

class CommandInState : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandInState, DoesWhatTheStateAllows)
{
    const CommandCase& c = GetParam();
    PBoxGame g;
    if (c.state == STATE_WON) {
        g = finishedBoard(c.level);
    } else if (c.state == STATE_LEVEL_UP) {
        g = finishedBoard(c.level - 1);
        g.level = c.level;
    } else {
        g = freshGame();
        g.level = c.level;
        loadLevel(g, c.level);
        // Walk one step so that a reload shows.
        for (Command step : {CMD_LEFT, CMD_RIGHT, CMD_UP, CMD_DOWN}) {
            handleCommand(g, step);
            if (!atStartOf(g, c.level))
                break;
        }
        ASSERT_FALSE(atStartOf(g, c.level));
    }
    g.state = c.state;
    g.needsRepaint = false;
    const PBoxGame before = g;
    handleCommand(g, c.command);
    EXPECT_EQ(g.state, c.wantState);
    EXPECT_EQ(g.level, c.wantLevel);
    if (c.board == Board::Fresh)
        EXPECT_TRUE(atStartOf(g, c.wantLevel));
    else
        EXPECT_TRUE(pbox_test::sameCells(g.cells, before.cells) && g.playerColumn == before.playerColumn &&
                    g.playerRow == before.playerRow);
    EXPECT_EQ(g.needsRepaint, c.repaint);
}

const CommandCase COMMAND_CASES[] = {
    {"RunningNoneOnlyRepaints", STATE_RUNNING, 3, CMD_NONE, STATE_RUNNING, 3, Board::Kept, true},
    {"RunningBackReplaysTheLevel", STATE_RUNNING, 3, CMD_BACK, STATE_RUNNING, 3, Board::Fresh, true},
    {"RunningRestartGoesToLevelOne", STATE_RUNNING, 3, CMD_RESTART, STATE_RUNNING, 1, Board::Fresh, true},
    {"RunningLevelUpLoadsTheNext", STATE_RUNNING, 3, CMD_LEVEL_UP, STATE_RUNNING, 4, Board::Fresh, true},
    {"RunningLevelDownLoadsThePrevious", STATE_RUNNING, 3, CMD_LEVEL_DOWN, STATE_RUNNING, 2, Board::Fresh, true},
    {"RunningUndoTakesTheStepBack", STATE_RUNNING, 3, CMD_UNDO, STATE_RUNNING, 3, Board::Fresh, true},
    {"RunningRedoWithNothingTakenBackRepaints", STATE_RUNNING, 3, CMD_REDO, STATE_RUNNING, 3, Board::Kept, true},
    {"PausedIgnoresUndo", STATE_PAUSED, 3, CMD_UNDO, STATE_PAUSED, 3, Board::Kept, false},
    {"LevelUpUndoOnlyLoadsTheNext", STATE_LEVEL_UP, 5, CMD_UNDO, STATE_RUNNING, 5, Board::Fresh, false},
    {"LevelUpRedoOnlyLoadsTheNext", STATE_LEVEL_UP, 5, CMD_REDO, STATE_RUNNING, 5, Board::Fresh, false},
    {"WonIgnoresUndo", STATE_WON, 11, CMD_UNDO, STATE_WON, 11, Board::Kept, false},
    {"LevelUpOnElevenDoesNothing", STATE_RUNNING, 11, CMD_LEVEL_UP, STATE_RUNNING, 11, Board::Kept, true},
    {"LevelDownOnOneDoesNothing", STATE_RUNNING, 1, CMD_LEVEL_DOWN, STATE_RUNNING, 1, Board::Kept, true},
    {"PausedIgnoresMoves", STATE_PAUSED, 3, CMD_LEFT, STATE_PAUSED, 3, Board::Kept, false},
    {"PausedIgnoresLevelUp", STATE_PAUSED, 3, CMD_LEVEL_UP, STATE_PAUSED, 3, Board::Kept, true},
    {"PausedIgnoresLevelDown", STATE_PAUSED, 3, CMD_LEVEL_DOWN, STATE_PAUSED, 3, Board::Kept, true},
    {"PausedBackReplaysAndStaysPaused", STATE_PAUSED, 3, CMD_BACK, STATE_PAUSED, 3, Board::Fresh, true},
    {"PausedRestartRuns", STATE_PAUSED, 3, CMD_RESTART, STATE_RUNNING, 1, Board::Fresh, true},
    {"PausedSelectResumes", STATE_PAUSED, 3, CMD_SELECT, STATE_RUNNING, 3, Board::Kept, true},
    {"LevelUpAnyMoveLoadsTheNext", STATE_LEVEL_UP, 5, CMD_UP, STATE_RUNNING, 5, Board::Fresh, false},
    {"LevelUpNoneLoadsTheNext", STATE_LEVEL_UP, 5, CMD_NONE, STATE_RUNNING, 5, Board::Fresh, false},
    {"LevelUpRestartOnlyLoadsTheNext", STATE_LEVEL_UP, 5, CMD_RESTART, STATE_RUNNING, 5, Board::Fresh, false},
    {"LevelUpSelectOnlyLoadsTheNext", STATE_LEVEL_UP, 5, CMD_SELECT, STATE_RUNNING, 5, Board::Fresh, false},
    {"LevelUpLevelDownOnlyLoadsTheNext", STATE_LEVEL_UP, 5, CMD_LEVEL_DOWN, STATE_RUNNING, 5, Board::Fresh, false},
    {"LevelUpBackOnlyLoadsTheNext", STATE_LEVEL_UP, 11, CMD_BACK, STATE_RUNNING, 11, Board::Fresh, false},
    {"WonIgnoresMoves", STATE_WON, 11, CMD_RIGHT, STATE_WON, 11, Board::Kept, false},
    {"WonIgnoresSelect", STATE_WON, 11, CMD_SELECT, STATE_WON, 11, Board::Kept, true},
    {"WonNoneStaysWon", STATE_WON, 11, CMD_NONE, STATE_WON, 11, Board::Kept, true},
    {"WonBackReloadsButStaysWon", STATE_WON, 11, CMD_BACK, STATE_WON, 11, Board::Fresh, true},
    {"WonLevelDownLoadsTenButStaysWon", STATE_WON, 11, CMD_LEVEL_DOWN, STATE_WON, 10, Board::Fresh, true},
    {"WonLevelUpDoesNothing", STATE_WON, 11, CMD_LEVEL_UP, STATE_WON, 11, Board::Kept, true},
    {"WonRestartStartsOver", STATE_WON, 11, CMD_RESTART, STATE_RUNNING, 1, Board::Fresh, true},
};

INSTANTIATE_TEST_SUITE_P(States, CommandInState, ::testing::ValuesIn(COMMAND_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PBoxPause, FirstSelectKeepsRunningSecondPausesThirdResumes)
{
    PBoxGame g = freshGame();
    ASSERT_EQ(g.pauseToggle, 0);
    const GameState want[] = {STATE_RUNNING, STATE_PAUSED, STATE_RUNNING, STATE_PAUSED};
    const int toggle[] = {1, 0, 1, 0};
    for (int i = 0; i < 4; ++i) {
        handleCommand(g, CMD_SELECT);
        EXPECT_EQ(g.state, want[i]) << "select " << i + 1;
        EXPECT_EQ(g.pauseToggle, toggle[i]);
    }
    // A restart from the pause does not bring the toggle back.
    handleCommand(g, CMD_RESTART);
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_EQ(g.pauseToggle, 0);
    handleCommand(g, CMD_SELECT);
    EXPECT_EQ(g.state, STATE_RUNNING);
}

TEST(PBoxPause, WonIgnoresSelectWithoutFlippingTheToggle)
{
    PBoxGame g = finishedBoard(11);
    g.state = STATE_WON;
    g.pauseToggle = 1;
    handleCommand(g, CMD_SELECT);
    EXPECT_EQ(g.state, STATE_WON);
    EXPECT_EQ(g.pauseToggle, 1);
}

struct PacingCase {
    int level;
    GameState state;
    int ticksPerRepaint;
};

class TickPacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(TickPacing, RepaintsEveryLevelTicks)
{
    const PacingCase& c = GetParam();
    PBoxGame g = freshGame();
    g.level = c.level;
    g.state = c.state;
    g.tickCount = 0;
    for (int round = 0; round < 2; ++round) {
        for (int t = 1; t <= c.ticksPerRepaint; ++t) {
            g.needsRepaint = false;
            tick(g);
            EXPECT_EQ(g.needsRepaint, t == c.ticksPerRepaint) << "tick " << t;
        }
        EXPECT_EQ(g.tickCount, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TickPacing,
                         ::testing::Values(PacingCase{1, STATE_RUNNING, 1}, PacingCase{3, STATE_PAUSED, 3},
                                           PacingCase{11, STATE_WON, 11}, PacingCase{6, STATE_LEVEL_UP, 6}));

} // namespace
