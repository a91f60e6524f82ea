// The solver: every level solvable through the game's own keys, shortest where it says so, and honest on bad boards.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <unordered_map>
#include <string>

#include "games/pbox/invariants.h"
#include "games/pbox/solver.h"
#include "tests/unit/pbox/pbox_boards.h"

using namespace pbox;

namespace {

using pbox_test::boardFromRows;
using pbox_test::commandFor;

// Plays the moves from level n's start through handleCommand; true when the last move, and
// no earlier one, finishes the level. Counts the pushes on the way.
::testing::AssertionResult finishesLevel(int n, const std::string& moves, size_t* pushes = nullptr)
{
    PBoxGame g{};
    reset(g);
    for (int i = 1; i < n; ++i)
        handleCommand(g, CMD_LEVEL_UP);
    if (g.level != n)
        return ::testing::AssertionFailure() << "could not select level " << n;
    size_t pushed = 0;
    for (size_t i = 0; i < moves.size(); ++i) {
        if (g.state != STATE_RUNNING)
            return ::testing::AssertionFailure() << "finished early, after move " << i;
        const PBoxGame before = g;
        handleCommand(g, commandFor(moves[i]));
        if (g.playerColumn == before.playerColumn && g.playerRow == before.playerRow)
            return ::testing::AssertionFailure() << "move " << i << " (" << moves[i] << ") was refused";
        pushed += !pbox_test::sameCells(g.cells, before.cells);
        const std::string broken = invariantViolation(g);
        if (!broken.empty())
            return ::testing::AssertionFailure() << "after move " << i << ": " << broken;
    }
    const GameState want = n == PBOX_LEVEL_COUNT ? STATE_WON : STATE_LEVEL_UP;
    if (g.state != want)
        return ::testing::AssertionFailure() << "the moves leave the level unfinished";
    if (pushes)
        *pushes = pushed;
    return ::testing::AssertionSuccess();
}

PBoxSolveOptions quickProof(int n)
{
    // Counting pushes needs far fewer positions; the goal room, where there is one, fewer still.
    PBoxSolveOptions o;
    o.metric = PBoxMetric::Pushes;
    const PBoxLevel& l = pboxLevels[n];
    o.fillGoalRoomInOrder = pboxHasGoalRoom(l.map, l.startColumn, l.startRow);
    return o;
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, HasASolutionThatTheGamePlaysToTheEnd)
{
    const int n = GetParam();
    const PBoxSolution s = solvePBoxLevel(n, quickProof(n));
    ASSERT_TRUE(s.solved) << "level " << n << (s.limitReached ? ": out of positions" : ": no solution");
    size_t pushes = 0;
    EXPECT_TRUE(finishesLevel(n, s.moves, &pushes));
    EXPECT_EQ(pushes, s.pushes);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, PBOX_LEVEL_COUNT + 1));

TEST(SolverProof, TheTwoGoalRoomLevelsAreTheOnlyOnesWithAGoalRoom)
{
    for (int n = 1; n <= PBOX_LEVEL_COUNT; ++n) {
        const PBoxLevel& l = pboxLevels[n];
        EXPECT_EQ(pboxHasGoalRoom(l.map, l.startColumn, l.startRow), n >= 10) << "level " << n;
    }
}

TEST(SolverProof, SolutionsOfAllLevelsInARowWinTheGame)
{
    PBoxGame g{};
    reset(g);
    for (int n = 1; n <= PBOX_LEVEL_COUNT; ++n) {
        const PBoxSolution s = solvePBoxLevel(n, quickProof(n));
        ASSERT_TRUE(s.solved);
        if (n > 1)
            handleCommand(g, CMD_NONE); // the key that leaves "LEVEL UP"
        ASSERT_EQ(g.level, n);
        for (char m : s.moves)
            handleCommand(g, commandFor(m));
        EXPECT_EQ(g.state, n == PBOX_LEVEL_COUNT ? STATE_WON : STATE_LEVEL_UP) << "level " << n;
    }
    EXPECT_EQ(g.level, PBOX_LEVEL_COUNT);
}

// A plain breadth-first search over the game's own records, one move per step: the reference
// for the fewest moves on small levels.
int fewestMovesByBreadthFirst(int n)
{
    PBoxGame start{};
    start.level = n;
    start.state = STATE_RUNNING;
    loadLevel(start, n);
    // Walls and targets never move: the player's cell and the boxes' cells tell positions apart.
    auto key = [](const PBoxGame& g) {
        std::string k(1, char(g.playerRow * PBOX_SIZE + g.playerColumn));
        for (int i = 0; i < PBOX_SIZE * PBOX_SIZE; ++i) {
            const PBoxCell c = g.cells[i / PBOX_SIZE][i % PBOX_SIZE];
            if (c == CELL_BOX || c == CELL_BOX_ON_TARGET)
                k.push_back(char(i));
        }
        return k;
    };
    // The queue keeps positions only (a record also holds its move history, 64 KiB); each is
    // played from one scratch record.
    struct Position {
        PBoxCell cells[PBOX_SIZE][PBOX_SIZE];
        int32_t column, row;
    };
    auto positionOf = [](const PBoxGame& g) {
        Position p;
        std::memcpy(p.cells, g.cells, sizeof p.cells);
        p.column = g.playerColumn;
        p.row = g.playerRow;
        return p;
    };
    std::unordered_map<std::string, int> seen{{key(start), 0}};
    std::deque<Position> queue{positionOf(start)};
    PBoxGame next = start;
    while (!queue.empty()) {
        const Position here = queue.front();
        queue.pop_front();
        std::memcpy(next.cells, here.cells, sizeof next.cells);
        next.playerColumn = here.column;
        next.playerRow = here.row;
        const int depth = seen[key(next)];
        for (PBoxDirection d : {DIR_UP, DIR_DOWN, DIR_LEFT, DIR_RIGHT}) {
            std::memcpy(next.cells, here.cells, sizeof next.cells);
            next.playerColumn = here.column;
            next.playerRow = here.row;
            tryMove(next, d);
            if (allBoxesPlaced(next))
                return depth + 1;
            if (seen.emplace(key(next), depth + 1).second)
                queue.push_back(positionOf(next));
        }
    }
    return -1;
}

TEST(SolverShortest, MatchesABreadthFirstSearchOnSmallLevels)
{
    for (int n : {1, 4, 7}) {
        const PBoxSolution s = solvePBoxLevel(n);
        ASSERT_TRUE(s.solved);
        EXPECT_TRUE(s.provenShortest);
        EXPECT_EQ(int(s.moves.size()), fewestMovesByBreadthFirst(n)) << "level " << n;
        EXPECT_TRUE(finishesLevel(n, s.moves));
    }
}

TEST(SolverShortest, FewestPushesNeverTakesMorePushesThanFewestMoves)
{
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9}) {
        const PBoxSolution byMoves = solvePBoxLevel(n);
        PBoxSolveOptions pushes;
        pushes.metric = PBoxMetric::Pushes;
        const PBoxSolution byPushes = solvePBoxLevel(n, pushes);
        ASSERT_TRUE(byMoves.solved && byPushes.solved) << n;
        EXPECT_LE(byPushes.pushes, byMoves.pushes) << "level " << n;
        EXPECT_GE(byPushes.moves.size(), byMoves.moves.size()) << "level " << n;
    }
}

struct BoardCase {
    const char* name;
    std::vector<std::string_view> rows;
    bool solvable;
    const char* moves; // the only shortest solution, when solvable
};

class SolverBoard : public ::testing::TestWithParam<BoardCase> {};

TEST_P(SolverBoard, SolvesOrRefusesSmallBoards)
{
    const BoardCase& c = GetParam();
    const PBoxGame g = boardFromRows(c.rows);
    const PBoxSolution s = solvePBox(g.cells, g.playerColumn, g.playerRow);
    EXPECT_EQ(s.solved, c.solvable);
    EXPECT_FALSE(s.limitReached);
    if (c.solvable) {
        EXPECT_EQ(s.moves, c.moves);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SolverBoard,
    ::testing::Values(BoardCase{"OnePush", {"#####", "#PBT#", "#####"}, true, "R"},
                      BoardCase{"AlreadyDone", {"####", "#PX#", "####"}, true, ""},
                      BoardCase{"WalkThenPush", {"######", "#P#..#", "#..BT#", "######"}, true, "DRR"},
                      BoardCase{"BoxInACorner", {"#####", "#B..#", "#.PT#", "#####"}, false, ""},
                      BoardCase{"MoreBoxesThanTargets", {"######", "#PBBT#", "######"}, false, ""},
                      BoardCase{"TwoBoxesInARow", {"######", "#PBBT#", "#...T#", "######"}, false, ""},
                      BoardCase{"PlayerWalledIn", {"#######", "#P#BT.#", "#######"}, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolverBoard, NeverPushesBeyondTheMapsEdge)
{
    // An open row on the top edge; the only target sits where a wrapped index would land.
    PBoxGame g = boardFromRows({"PB."}, 12, 0);
    g.cells[1][0] = CELL_TARGET;
    const PBoxSolution s = solvePBox(g.cells, g.playerColumn, g.playerRow);
    EXPECT_FALSE(s.solved);
    EXPECT_FALSE(s.limitReached);
}

} // namespace
