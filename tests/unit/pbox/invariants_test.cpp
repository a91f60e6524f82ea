// Record checks: sound records pass, each kind of damage is named.
#include <gtest/gtest.h>

#include <functional>

#include "games/pbox/invariants.h"
#include "tests/unit/pbox/pbox_boards.h"

using namespace pbox;

namespace {

using pbox_test::freshGame;

TEST(PBoxInvariants, EveryFreshLevelIsSound)
{
    PBoxGame g = freshGame();
    EXPECT_EQ(invariantViolation(g), "");
    for (int n = 2; n <= PBOX_LEVEL_COUNT; ++n) {
        handleCommand(g, CMD_LEVEL_UP);
        EXPECT_EQ(invariantViolation(g), "") << "level " << n;
    }
}

struct Damage {
    const char* name;
    std::function<void(PBoxGame&)> apply;
};

class PBoxInvariantDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(PBoxInvariantDamage, IsReported)
{
    PBoxGame g = freshGame();
    GetParam().apply(g);
    EXPECT_NE(invariantViolation(g), "");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PBoxInvariantDamage,
    ::testing::Values(
        Damage{"NeverReset", [](PBoxGame& g) { g = PBoxGame{}; }},
        Damage{"UnusedState", [](PBoxGame& g) { g.state = GameState(1); }},
        Damage{"LevelZero", [](PBoxGame& g) { g.level = 0; }},
        Damage{"LevelTwelve", [](PBoxGame& g) { g.level = 12; }},
        Damage{"ToggleTwo", [](PBoxGame& g) { g.pauseToggle = 2; }},
        Damage{"NegativeTicks", [](PBoxGame& g) { g.tickCount = -1; }},
        Damage{"PlayerOffTheMap", [](PBoxGame& g) { g.playerColumn = 15; }},
        Damage{"PlayerOnAWall", [](PBoxGame& g) { g.playerColumn = 9; }},
        Damage{"PlayerOnABox", [](PBoxGame& g) { g.playerRow = 5; }},
        Damage{"BoxLost", [](PBoxGame& g) { g.cells[5][8] = CELL_FLOOR; }},
        Damage{"BoxAdded", [](PBoxGame& g) { g.cells[7][8] = CELL_BOX; }},
        Damage{"WallMoved", [](PBoxGame& g) { g.cells[3][7] = CELL_FLOOR; }},
        Damage{"TargetLost", [](PBoxGame& g) { g.cells[4][8] = CELL_FLOOR; }},
        Damage{"UnknownCode", [](PBoxGame& g) { g.cells[0][0] = PBoxCell(9); }},
        // Level 1's start: the player at (8, 6), boxes above and to the left, floor below.
        Damage{"HistoryStepIntoABox", [](PBoxGame& g) { recordStep(g.history, DIR_DOWN); }},
        Damage{"HistoryPushWithoutABox", [](PBoxGame& g) { handleCommand(g, CMD_DOWN); g.history.steps[0] |= PBOX_STEP_PUSHED; }},
        Damage{"HistoryUnknownStep", [](PBoxGame& g) { recordStep(g.history, 8 | DIR_UP); }},
        Damage{"RedoIntoAWall", [](PBoxGame& g) { g.history.steps[0] = DIR_RIGHT; g.history.redoable = 1; }},
        Damage{"RedoAPushThatOnlyWalks", [](PBoxGame& g) { g.history.steps[0] = DIR_DOWN | PBOX_STEP_PUSHED; g.history.redoable = 1; }},
        Damage{"HistoryCountsOverTheRing", [](PBoxGame& g) { g.history.undoable = PBOX_HISTORY_CAPACITY; g.history.redoable = 1; }},
        Damage{"HistoryNegativeCount", [](PBoxGame& g) { g.history.redoable = -1; }},
        Damage{"HistoryStartOutsideTheRing", [](PBoxGame& g) { g.history.oldest = PBOX_HISTORY_CAPACITY; }},
        Damage{"RunningWithNoBoxLeft", [](PBoxGame& g) {
                   g.cells[5][8] = CELL_FLOOR; g.cells[6][7] = CELL_FLOOR; g.cells[7][7] = CELL_FLOOR; g.cells[7][9] = CELL_FLOOR;
                   g.cells[4][8] = CELL_BOX_ON_TARGET; g.cells[6][5] = CELL_BOX_ON_TARGET;
                   g.cells[9][7] = CELL_BOX_ON_TARGET; g.cells[7][10] = CELL_BOX_ON_TARGET; }},
        Damage{"LevelUpOnLevelOne", [](PBoxGame& g) { g.state = STATE_LEVEL_UP; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
