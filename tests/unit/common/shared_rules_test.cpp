// The rules the games share: direction commands, the pause toggle, level up or win.
#include <gtest/gtest.h>

#include "common/shared_rules.h"

namespace {

TEST(SharedRules, OnlyTheFourMovesAreDirections)
{
    for (Command c : {CMD_UP, CMD_DOWN, CMD_LEFT, CMD_RIGHT})
        EXPECT_TRUE(isDirection(c)) << c;
    for (Command c : {CMD_NONE, CMD_RESTART, CMD_SELECT, CMD_LEVEL_UP, CMD_LEVEL_DOWN, CMD_BACK})
        EXPECT_FALSE(isDirection(c)) << c;
}

TEST(SharedRules, PauseToggleKeepsRunningFirstThenAlternates)
{
    GameState state = STATE_RUNNING;
    int32_t toggle = 0;
    const GameState expected[] = {STATE_RUNNING, STATE_PAUSED, STATE_RUNNING, STATE_PAUSED};
    for (GameState e : expected) {
        togglePause(state, toggle);
        EXPECT_EQ(state, e);
    }
    EXPECT_EQ(toggle, 0);
}

struct LevelCase {
    int32_t next, last;
    GameState state;
    int32_t level;
};

class LevelUpOrWin : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelUpOrWin, RaisesTheLevelOrWinsOnTheLastOne)
{
    const LevelCase c = GetParam();
    GameState state = STATE_RUNNING;
    int32_t level = 1;
    levelUpOrWin(state, level, c.next, c.last);
    EXPECT_EQ(state, c.state);
    EXPECT_EQ(level, c.level);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, LevelUpOrWin,
                         ::testing::Values(LevelCase{2, 9, STATE_LEVEL_UP, 2}, LevelCase{9, 9, STATE_LEVEL_UP, 9},
                                           LevelCase{10, 9, STATE_WON, 9}, LevelCase{12, 11, STATE_WON, 11},
                                           LevelCase{3, 2, STATE_WON, 2}));

} // namespace
