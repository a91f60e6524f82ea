// Undo and redo: walks and pushes taken back exactly and made again, what clears the history, the states that refuse it, the bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/pbox/invariants.h"
#include "games/pbox/solver.h"
#include "tests/unit/pbox/pbox_boards.h"

using namespace pbox;

namespace {

using pbox_test::atStartOf;
using pbox_test::boardFromRows;
using pbox_test::commandFor;
using pbox_test::freshGame;
using pbox_test::sameCells;

bool samePosition(const PBoxGame& a, const PBoxGame& b)
{
    return sameCells(a.cells, b.cells) && a.playerColumn == b.playerColumn && a.playerRow == b.playerRow;
}

struct StepCase {
    const char* name;
    std::vector<std::string_view> rows; // a second box keeps the board unfinished
    const char* moves;                  // played, then all taken back and made again
};

class UndoRedo : public ::testing::TestWithParam<StepCase> {};

TEST_P(UndoRedo, TakesEveryStepBackExactlyAndMakesItAgain)
{
    const StepCase& c = GetParam();
    PBoxGame g = boardFromRows(c.rows);
    std::vector<PBoxGame> seen{g};
    for (const char* m = c.moves; *m; ++m) {
        handleCommand(g, commandFor(*m));
        ASSERT_FALSE(samePosition(g, seen.back())) << "move " << *m << " was refused";
        seen.push_back(g);
    }
    for (size_t i = seen.size() - 1; i > 0; --i) {
        g.needsRepaint = false;
        handleCommand(g, CMD_UNDO);
        EXPECT_TRUE(samePosition(g, seen[i - 1])) << "undo back to after move " << i - 1;
        EXPECT_TRUE(g.needsRepaint);
    }
    handleCommand(g, CMD_UNDO);
    EXPECT_TRUE(samePosition(g, seen[0])) << "nothing older to take back";
    for (size_t i = 1; i < seen.size(); ++i) {
        handleCommand(g, CMD_REDO);
        EXPECT_TRUE(samePosition(g, seen[i])) << "redo of move " << i;
    }
    g.needsRepaint = false;
    handleCommand(g, CMD_REDO);
    EXPECT_TRUE(samePosition(g, seen.back())) << "nothing more to make again";
    EXPECT_TRUE(g.needsRepaint) << "a refused redo repaints as a refused move does";
}

const StepCase STEP_CASES[] = {
    {"Walk", {"#####", "#P..#", "#B.T#", "#####"}, "RR"},
    {"WalkOverATarget", {"######", "#PT..#", "#B..T#", "######"}, "RRL"},
    {"PushOntoFloor", {"######", "#PB..#", "#B.TT#", "######"}, "RR"},
    {"PushOntoATarget", {"#####", "#PBT#", "#B.T#", "#####"}, "R"},
    {"PushOffATarget", {"######", "#PX..#", "#B..T#", "######"}, "RR"},
    {"PushFromTargetToTarget", {"######", "#PXT.#", "#B..T#", "######"}, "R"},
    {"WalkPushWalkPushWalk", {"#######", "#P....#", "#.B..T#", "#.B.T.#", "#######"}, "DRRURDL"},
};

INSTANTIATE_TEST_SUITE_P(Steps, UndoRedo, ::testing::ValuesIn(STEP_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Each level's solution played, taken back to the start and made again: the same positions
// on the way, a sound record at every step, and the level finished by the redone steps.
TEST(UndoRedo, EveryLevelsSolutionUndoneToTheStartAndRedone)
{
    for (int n = 1; n <= PBOX_LEVEL_COUNT; ++n) {
        PBoxSolveOptions quick;
        quick.metric = PBoxMetric::Pushes;
        const PBoxLevel& l = pboxLevels[n];
        quick.fillGoalRoomInOrder = pboxHasGoalRoom(l.map, l.startColumn, l.startRow);
        const PBoxSolution s = solvePBoxLevel(n, quick);
        ASSERT_TRUE(s.solved) << n;
        PBoxGame g = freshGame();
        while (g.level < n)
            handleCommand(g, CMD_LEVEL_UP);
        std::vector<PBoxGame> seen{g};
        for (size_t i = 0; i + 1 < s.moves.size(); ++i) {
            handleCommand(g, commandFor(s.moves[i]));
            seen.push_back(g);
        }
        for (size_t i = seen.size() - 1; i > 0; --i) {
            handleCommand(g, CMD_UNDO);
            ASSERT_TRUE(samePosition(g, seen[i - 1])) << "level " << n << ", undo to move " << i - 1;
            ASSERT_EQ(invariantViolation(g), "") << "level " << n;
        }
        EXPECT_TRUE(atStartOf(g, n));
        for (size_t i = 1; i < seen.size(); ++i) {
            handleCommand(g, CMD_REDO);
            ASSERT_TRUE(samePosition(g, seen[i])) << "level " << n << ", redo of move " << i;
        }
        handleCommand(g, commandFor(s.moves.back()));
        EXPECT_EQ(g.state, n == PBOX_LEVEL_COUNT ? STATE_WON : STATE_LEVEL_UP) << "level " << n;
    }
}

TEST(UndoRedo, RefusedMovesAreNoStepsAndANewStepDropsTheRedo)
{
    // The player at (2, 2), floor to the right and below (3, 2).
    PBoxGame g = boardFromRows({"#####", "#P..#", "#B.T#", "#####"});
    handleCommand(g, CMD_UP); // into the wall: nothing to take back
    EXPECT_EQ(g.history.undoable, 0);
    handleCommand(g, CMD_RIGHT);
    handleCommand(g, CMD_RIGHT);
    handleCommand(g, CMD_UNDO);
    handleCommand(g, CMD_DOWN); // a new step from (3, 2): the one taken back is gone
    const PBoxGame after = g;
    handleCommand(g, CMD_REDO);
    EXPECT_TRUE(samePosition(g, after));
    handleCommand(g, CMD_UNDO);
    EXPECT_EQ(g.playerColumn, 3);
    EXPECT_EQ(g.playerRow, 2);
    handleCommand(g, CMD_UNDO);
    handleCommand(g, CMD_UNDO);
    EXPECT_EQ(g.playerColumn, 2) << "back at the start, and no further";
    EXPECT_EQ(g.playerRow, 2);
}

// Every way a level starts again clears the history: its start cannot be taken back past.
struct StartAgainCase {
    const char* name;
    Command command;
    int wantLevel;
};

class HistoryClearedBy : public ::testing::TestWithParam<StartAgainCase> {};

TEST_P(HistoryClearedBy, UndoAndRedoThenDoNothing)
{
    const StartAgainCase& c = GetParam();
    PBoxGame g = freshGame();
    handleCommand(g, CMD_LEVEL_UP); // level 2, player at (6, 4)
    for (Command m : {CMD_DOWN, CMD_DOWN, CMD_LEFT, CMD_UP})
        handleCommand(g, m);
    handleCommand(g, CMD_UNDO); // something to redo as well
    ASSERT_FALSE(atStartOf(g, 2));
    EXPECT_EQ(invariantViolation(g), "");
    handleCommand(g, c.command);
    ASSERT_EQ(g.level, c.wantLevel);
    ASSERT_TRUE(atStartOf(g, c.wantLevel));
    handleCommand(g, CMD_UNDO);
    EXPECT_TRUE(atStartOf(g, c.wantLevel));
    handleCommand(g, CMD_REDO);
    EXPECT_TRUE(atStartOf(g, c.wantLevel));
}

INSTANTIATE_TEST_SUITE_P(Commands, HistoryClearedBy,
                         ::testing::Values(StartAgainCase{"Backspace", CMD_BACK, 2},
                                           StartAgainCase{"Restart", CMD_RESTART, 1},
                                           StartAgainCase{"LevelUp", CMD_LEVEL_UP, 3},
                                           StartAgainCase{"LevelDown", CMD_LEVEL_DOWN, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UndoRedo, NeverTakesBackAFinishedLevel)
{
    // The last push finishes the level; undo is then the key that shows the next level.
    PBoxGame g = boardFromRows({"######", "#P.BT#", "######"});
    g.level = 4;
    handleCommand(g, CMD_RIGHT);
    handleCommand(g, CMD_RIGHT);
    ASSERT_EQ(g.state, STATE_LEVEL_UP);
    handleCommand(g, CMD_UNDO);
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_TRUE(atStartOf(g, 5));
    handleCommand(g, CMD_UNDO);
    handleCommand(g, CMD_REDO);
    EXPECT_TRUE(atStartOf(g, 5)) << "level 4's steps are gone";

    // The last level won: undo and redo are refused, as the arrows are.
    PBoxGame won = boardFromRows({"######", "#P.BT#", "######"});
    won.level = PBOX_LEVEL_COUNT;
    handleCommand(won, CMD_RIGHT);
    handleCommand(won, CMD_RIGHT);
    ASSERT_EQ(won.state, STATE_WON);
    const PBoxGame end = won;
    for (Command c : {CMD_UNDO, CMD_REDO}) {
        won.needsRepaint = false;
        handleCommand(won, c);
        EXPECT_TRUE(samePosition(won, end));
        EXPECT_EQ(won.state, STATE_WON);
        EXPECT_FALSE(won.needsRepaint);
    }
}

TEST(UndoRedo, RefusedWhilePausedLikeTheArrows)
{
    PBoxGame g = boardFromRows({"#####", "#P..#", "#B.T#", "#####"});
    handleCommand(g, CMD_RIGHT);
    handleCommand(g, CMD_RIGHT);
    handleCommand(g, CMD_UNDO);
    handleCommand(g, CMD_SELECT); // the first press keeps running
    handleCommand(g, CMD_SELECT);
    ASSERT_EQ(g.state, STATE_PAUSED);
    const PBoxGame paused = g;
    for (Command c : {CMD_UNDO, CMD_REDO}) {
        g.needsRepaint = false;
        handleCommand(g, c);
        EXPECT_TRUE(samePosition(g, paused));
        EXPECT_FALSE(g.needsRepaint);
    }
    handleCommand(g, CMD_SELECT);
    handleCommand(g, CMD_REDO);
    EXPECT_EQ(g.playerColumn, 4) << "resumed, the step taken back is made again";
}

TEST(UndoRedo, KeepsTheNewestStepsUpToTheBound)
{
    // Walking right and left across two floor cells: after N steps the player stands on the
    // left cell when N is even. Past the bound the oldest steps are dropped.
    PBoxGame g = boardFromRows({"#####", "#P.T#", "#B..#", "#####"});
    const int extra = 5;
    const int total = PBOX_HISTORY_CAPACITY + extra;
    for (int i = 0; i < total; ++i)
        handleCommand(g, i % 2 == 0 ? CMD_RIGHT : CMD_LEFT);
    EXPECT_EQ(g.history.undoable, PBOX_HISTORY_CAPACITY);
    int undone = 0;
    for (int i = 0; i < total; ++i) {
        const int column = g.playerColumn;
        handleCommand(g, CMD_UNDO);
        if (g.playerColumn == column)
            break;
        ++undone;
    }
    EXPECT_EQ(undone, PBOX_HISTORY_CAPACITY);
    EXPECT_EQ(g.playerColumn, extra % 2 == 0 ? 2 : 3) << "back to after the oldest step kept";
    for (int i = 0; i < total; ++i)
        handleCommand(g, CMD_REDO);
    EXPECT_EQ(g.history.undoable, PBOX_HISTORY_CAPACITY);
    EXPECT_EQ(g.playerColumn, total % 2 == 0 ? 2 : 3);
}

} // namespace
