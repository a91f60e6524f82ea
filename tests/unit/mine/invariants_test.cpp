// Invariant check of the Mine record: accepts played games, names each broken field.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>

#include "unit/test_random.h"
#include "games/mine/invariants.h"
#include "games/mine/mine.h"
#include "mine_boards.h"

using namespace mine;

namespace {

MineGame seededGame()
{
    seedRandom(1);
    MineGame g{};
    reset(g);
    return g;
}

TEST(MineInvariants, HoldThroughLongRandomPlay)
{
    MineGame g = seededGame();
    const Command commands[] = {CMD_UP,   CMD_DOWN,     CMD_LEFT,      CMD_RIGHT, CMD_SELECT, CMD_BACK,
                                CMD_BACK, CMD_LEVEL_UP, CMD_LEVEL_DOWN, CMD_NONE, CMD_RESTART};
    std::mt19937 pick(7);
    std::uniform_int_distribution<int> which(0, 2 * int(std::size(commands)));
    bool lost = false;
    for (int step = 0; step < 20000; ++step) {
        const int i = which(pick);
        if (i < int(std::size(commands))) {
            // Keep restarts rare so games get far enough to win and lose.
            if (commands[i] == CMD_RESTART && step % 7 != 0)
                continue;
            handleCommand(g, commands[i]);
        } else {
            tick(g);
        }
        const std::string why = invariantViolation(g);
        ASSERT_EQ(why, "") << "after step " << step;
        lost = lost || g.state == STATE_GAME_OVER;
    }
    EXPECT_TRUE(lost) << "random play should have opened a mine at least once";
}

TEST(MineInvariants, HoldThroughLevelUpAndWin)
{
    MineGame g = seededGame();
    for (int level = 1; level <= 2; ++level) {
        for (const mine_test::CellPos& m : mine_test::minesOf(g)) {
            mine_test::moveCursorTo(g, m.column, m.row);
            handleCommand(g, CMD_BACK);
            ASSERT_EQ(invariantViolation(g), "") << "level " << level;
        }
        handleCommand(g, CMD_NONE);
        ASSERT_EQ(invariantViolation(g), "") << "level " << level;
    }
    ASSERT_EQ(g.state, STATE_WON);
    handleCommand(g, CMD_SELECT);  // the marked mine under the cursor
    EXPECT_EQ(invariantViolation(g), "");
    handleCommand(g, CMD_LEVEL_DOWN);
    EXPECT_EQ(invariantViolation(g), "");
}

struct Breakage {
    const char* name;
    std::function<void(MineGame&)> breakIt;
};

class MineInvariantBreaks : public ::testing::TestWithParam<Breakage> {};

TEST_P(MineInvariantBreaks, AreReported)
{
    MineGame g = seededGame();
    ASSERT_EQ(invariantViolation(g), "");
    GetParam().breakIt(g);
    EXPECT_NE(invariantViolation(g), "");
}

// A cell without a mine: the bottom-right corner never holds one.
INSTANTIATE_TEST_SUITE_P(
    Fields, MineInvariantBreaks,
    ::testing::Values(
        Breakage{"FlagCountAboveMines", [](MineGame& g) { g.flagCount = 11; }},
        Breakage{"FlagCountWithoutMark", [](MineGame& g) { g.flagCount = 1; }},
        Breakage{"MarkWithoutFlagCount", [](MineGame& g) { g.cover[8][8] = COVER_FLAGGED; }},
        Breakage{"CursorOffBoard", [](MineGame& g) { g.cursorColumn = 9; }},
        Breakage{"CursorNegative", [](MineGame& g) { g.cursorRow = -1; }},
        Breakage{"SizeAndMinesMismatch", [](MineGame& g) { g.mineCount = 35; }},
        Breakage{"LevelOutOfRange", [](MineGame& g) { g.level = 3; }},
        Breakage{"WrongCount", [](MineGame& g) { g.values[8][8] += 1; }},
        Breakage{"MissingMine", [](MineGame& g) { g.values[8][8] = MINE; }},
        Breakage{"UnknownCover", [](MineGame& g) { g.cover[0][0] = 7; }},
        Breakage{"StateNeverReached", [](MineGame& g) { g.state = STATE_PAUSED; }}),
    [](const ::testing::TestParamInfo<Breakage>& i) { return std::string(i.param.name); });

} // namespace
