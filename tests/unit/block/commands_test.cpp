// Commands per state, the pause toggle, the level keys and the pace of the ticks.
#include <gtest/gtest.h>

#include "tests/unit/block/block_test_support.h"

namespace {

using namespace blocktest;

const Command allCommands[] = {CMD_NONE,    CMD_UP,       CMD_DOWN,       CMD_LEFT, CMD_RIGHT,
                               CMD_RESTART, CMD_SELECT,   CMD_LEVEL_UP,   CMD_LEVEL_DOWN, CMD_BACK};

// A game in the middle of play: some blocks, a piece part-way down, a score.
BlockGame gameInPlay(GameState state)
{
    BlockGame g = freshGame();
    fillRowExcept(g.well, 19, {3, 8});
    placeCurrent(g, 1, 2, 4, 6);
    g.score = 2300;
    g.level = 4;
    g.tickCount = 1;
    g.state = state;
    g.needsRepaint = false;
    return g;
}

TEST(Commands, StoppedGamesIgnoreTheMoveKeysWithoutARepaint)
{
    for (GameState state : {STATE_PAUSED, STATE_WON, STATE_GAME_OVER})
        for (Command c : {CMD_UP, CMD_DOWN, CMD_LEFT, CMD_RIGHT}) {
            BlockGame g = gameInPlay(state);
            const BlockGame before = g;
            handleCommand(g, c);
            EXPECT_TRUE(sameGame(g, before)) << "state " << state << " command " << c;
        }
}

TEST(Commands, AnyCommandOnlyLeavesTheLevelUpBanner)
{
    for (Command c : allCommands) {
        BlockGame g = gameInPlay(STATE_LEVEL_UP);
        g.pauseToggle = 1;
        BlockGame expected = g;
        expected.state = STATE_RUNNING;
        handleCommand(g, c);
        EXPECT_TRUE(sameGame(g, expected)) << "command " << c;
    }
}

struct LevelKeyCase {
    GameState state;
    int level;
    Command command;
    int levelAfter;
};

class LevelKeys : public ::testing::TestWithParam<LevelKeyCase> {};

TEST_P(LevelKeys, ChangeTheLevelWithinOneToNineUnlessEndedOrPausedAndAlwaysRepaint)
{
    const LevelKeyCase c = GetParam();
    BlockGame g = gameInPlay(c.state);
    g.level = c.level;
    handleCommand(g, c.command);
    EXPECT_EQ(g.level, c.levelAfter);
    EXPECT_EQ(g.state, c.state);
    EXPECT_TRUE(g.needsRepaint);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelKeys,
    ::testing::Values(LevelKeyCase{STATE_RUNNING, 1, CMD_LEVEL_UP, 2}, LevelKeyCase{STATE_RUNNING, 9, CMD_LEVEL_UP, 9},
                      LevelKeyCase{STATE_RUNNING, 5, CMD_LEVEL_DOWN, 4},
                      LevelKeyCase{STATE_RUNNING, 1, CMD_LEVEL_DOWN, 1},
                      LevelKeyCase{STATE_PAUSED, 5, CMD_LEVEL_UP, 5}, LevelKeyCase{STATE_PAUSED, 5, CMD_LEVEL_DOWN, 5},
                      LevelKeyCase{STATE_GAME_OVER, 5, CMD_LEVEL_UP, 5},
                      LevelKeyCase{STATE_GAME_OVER, 5, CMD_LEVEL_DOWN, 5},
                      LevelKeyCase{STATE_WON, 9, CMD_LEVEL_DOWN, 8}, LevelKeyCase{STATE_WON, 8, CMD_LEVEL_UP, 9}));

TEST(Commands, SelectLeavesTheFirstPressRunningThenAlternates)
{
    BlockGame g = freshGame();
    const GameState expected[] = {STATE_RUNNING, STATE_PAUSED, STATE_RUNNING, STATE_PAUSED};
    const int toggles[] = {1, 0, 1, 0};
    for (int press = 0; press < 4; ++press) {
        g.needsRepaint = false;
        handleCommand(g, CMD_SELECT);
        EXPECT_EQ(g.state, expected[press]) << "press " << press;
        EXPECT_EQ(g.pauseToggle, toggles[press]) << "press " << press;
        EXPECT_TRUE(g.needsRepaint);
    }
}

TEST(Commands, SelectChangesNothingInAFinishedGameButRepaints)
{
    for (GameState state : {STATE_WON, STATE_GAME_OVER})
        for (int toggle : {0, 1}) {
            BlockGame g = gameInPlay(state);
            g.pauseToggle = toggle;
            handleCommand(g, CMD_SELECT);
            EXPECT_EQ(g.state, state);
            EXPECT_EQ(g.pauseToggle, toggle);
            EXPECT_TRUE(g.needsRepaint);
        }
}

TEST(Commands, RestartStartsANewGameFromEveryStateButLevelUp)
{
    for (GameState state : {STATE_RUNNING, STATE_PAUSED, STATE_WON, STATE_GAME_OVER}) {
        BlockGame g = gameInPlay(state);
        handleCommand(g, CMD_RESTART);
        EXPECT_EQ(g.state, STATE_RUNNING) << state;
        EXPECT_EQ(g.score, 0) << state;
        EXPECT_EQ(g.level, 1) << state;
        EXPECT_TRUE(occupied(g.well).empty()) << state;
        EXPECT_EQ(g.current.shape, 0) << state;
        EXPECT_EQ(topRowOfBox(g.current), 1) << "the new first piece moves down at once";
        EXPECT_TRUE(g.needsRepaint) << state;
    }
}

TEST(Commands, SideKeysMoveOneColumnAndRotationRefreshesTheFlags)
{
    BlockGame g = gameInPlay(STATE_RUNNING);
    handleCommand(g, CMD_LEFT);
    EXPECT_EQ(leftColumnOfBox(g.current), 3);
    EXPECT_EQ(g.moveCode, MOVE_LEFT);
    handleCommand(g, CMD_RIGHT);
    handleCommand(g, CMD_RIGHT);
    EXPECT_EQ(leftColumnOfBox(g.current), 5);
    EXPECT_EQ(topRowOfBox(g.current), 6);

    // An L at the left wall, lying (rotation 3, box columns 0 to 2) after the turn from 2.
    placeCurrent(g, 0, 2, 0, 6);
    g.current.blockedLeft = 0;
    handleCommand(g, CMD_UP);
    EXPECT_EQ(g.current.rotation, 3);
    EXPECT_EQ(g.moveCode, MOVE_ROTATE);
    EXPECT_EQ(g.current.blockedLeft, 1) << "the flags describe the turned piece";
    EXPECT_EQ(leftColumnOfBox(g.current), 0);
    EXPECT_EQ(topRowOfBox(g.current), 6);
}

TEST(Commands, DownOnlyQueuesAndUnusedKeysOnlyRepaint)
{
    for (Command c : {CMD_DOWN, CMD_NONE, CMD_BACK}) {
        BlockGame g = gameInPlay(STATE_RUNNING);
        BlockGame expected = g;
        expected.queuedDrops += c == CMD_DOWN ? 1 : 0;
        expected.moveCode = MOVE_NONE;
        expected.needsRepaint = true;
        handleCommand(g, c);
        EXPECT_TRUE(sameGame(g, expected)) << "command " << c;
    }
}

class TickPace : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TickPace, ThePieceFallsOneRowPerStepAtTheLevelsPace)
{
    const auto [level, ticksBetweenSteps] = GetParam();
    BlockGame g = freshGame();
    g.level = level;
    int falls = 0;
    for (int t = 1; t <= 3 * ticksBetweenSteps; ++t) {
        g.needsRepaint = false;
        const int rowBefore = topRowOfBox(g.current);
        tick(g);
        const bool fell = topRowOfBox(g.current) == rowBefore + 1;
        EXPECT_EQ(fell, t % ticksBetweenSteps == 0) << "level " << level << " tick " << t;
        EXPECT_EQ(g.needsRepaint, fell);
        falls += fell;
    }
    EXPECT_EQ(falls, 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, TickPace,
                         ::testing::Values(std::pair{1, 5}, std::pair{2, 4}, std::pair{3, 3}, std::pair{4, 3},
                                           std::pair{5, 2}, std::pair{6, 2}, std::pair{7, 1}, std::pair{8, 1},
                                           std::pair{9, 1}));

TEST(Tick, StoppedStatesOnlyCountAndBannersRepaintAtTheStepPace)
{
    struct Case {
        GameState state;
        bool repaintsAtStep;
    };
    for (Case c : {Case{STATE_PAUSED, false}, Case{STATE_GAME_OVER, false}, Case{STATE_LEVEL_UP, true},
                   Case{STATE_WON, true}}) {
        BlockGame g = gameInPlay(c.state);
        g.level = 3;
        g.tickCount = 0;
        const BlockGame before = g;
        tick(g);
        tick(g);
        EXPECT_EQ(g.tickCount, 2) << c.state;
        EXPECT_FALSE(g.needsRepaint) << c.state;
        tick(g);
        EXPECT_EQ(g.tickCount, 0) << c.state;
        EXPECT_EQ(g.needsRepaint, c.repaintsAtStep) << c.state;
        EXPECT_EQ(std::memcmp(&g.current, &before.current, sizeof g.current), 0) << "nothing falls in " << c.state;
        EXPECT_EQ(occupied(g.well), occupied(before.well)) << c.state;
    }
}

}  // namespace
