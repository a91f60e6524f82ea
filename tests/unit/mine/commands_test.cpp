// Mine commands: reset, cursor bounds, marking limits, loss, winning both levels, level keys, ticks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "unit/test_random.h"
#include "games/mine/board.h"
#include "games/mine/mine.h"
#include "mine_boards.h"

using namespace mine;

namespace {

using mine_test::Picture;

// Drives a MineGame through handleCommand and tick and checks what they leave behind: cursor,
// covers, marks, level, state and the repaint request. Boards are either dealt from a fixed seed
// by freshGame, which seeds first because reset already deals, or laid out from TEN_MINES where a
// test must know the place of the mines. Tests often write fields directly to reach a situation
// and then send a command. They clear needsRepaint beforehand when they ask whether that command
// set it. Cells are indexed by column first, then row.
MineGame freshGame(int level = 1)
{
    seedRandom(1);
    MineGame g{};
    reset(g);
    if (level == 2)
        setUpBoard(g, 2);
    return g;
}

// Compares the whole arrays, including cells outside a small board, so it suits a game and its
// earlier copy. Level, state, cursor and flagCount are not compared and need their own checks.
bool sameBoard(const MineGame& a, const MineGame& b)
{
    return a.boardSize == b.boardSize && std::memcmp(a.values, b.values, sizeof a.values) == 0 &&
           std::memcmp(a.cover, b.cover, sizeof a.cover) == 0;
}

// Ten mines, like a dealt board none in the last column or row.
const Picture TEN_MINES = {
    "*......*.",
    "...*.....",
    ".........",
    ".*...*...",
    ".........",
    "..*...*..",
    ".........",
    "*...*..*.",
    ".........",
};

TEST(MineReset, StartsLevelOneRunningAndKeepsTickCount)
{
    MineGame g{};
    // The fields start with values a new game does not have, so the checks fail if reset skips
    // one; tickCount is the exception and must keep its 1.
    g.tickCount = 1;
    g.level = 2;
    g.state = STATE_GAME_OVER;
    reset(g);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_EQ(g.boardSize, MINE_LEVEL1_SIZE);
    EXPECT_EQ(g.mineCount, MINE_LEVEL1_MINES);
    EXPECT_EQ(g.flagCount, 0);
    EXPECT_EQ(g.cursorColumn, 0);
    EXPECT_EQ(g.cursorRow, 0);
    EXPECT_EQ(g.tickCount, 1);
    EXPECT_TRUE(g.needsRepaint);
}

struct CursorCase {
    int level;
    // The cursor is placed here directly, so a case can start at any edge without moves leading up
    // to it.
    int column, row;
    Command command;
    int toColumn, toRow;
};

class MineCursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(MineCursor, MovesOneCellAndStopsAtTheEdges)
{
    const CursorCase& t = GetParam();
    MineGame g = freshGame(t.level);
    g.cursorColumn = t.column;
    g.cursorRow = t.row;
    g.needsRepaint = false;
    const MineGame before = g;
    handleCommand(g, t.command);
    EXPECT_EQ(g.cursorColumn, t.toColumn);
    EXPECT_EQ(g.cursorRow, t.toRow);
    // Holds for the blocked moves too: CMD_UP at (0, 0) leaves the cursor in place and still asks
    // for a repaint.
    EXPECT_TRUE(g.needsRepaint);
    EXPECT_TRUE(sameBoard(g, before));
}

// (8, 8) is the last cell of the level 1 board but an inner one on level 2, so CMD_DOWN stays at
// row 8 in one case and reaches row 9 in the other. This shows that the limit follows the current
// board size.
INSTANTIATE_TEST_SUITE_P(
    Moves, MineCursor,
    ::testing::Values(CursorCase{1, 4, 4, CMD_UP, 4, 3}, CursorCase{1, 4, 4, CMD_DOWN, 4, 5},
                      CursorCase{1, 4, 4, CMD_LEFT, 3, 4}, CursorCase{1, 4, 4, CMD_RIGHT, 5, 4},
                      CursorCase{1, 0, 0, CMD_UP, 0, 0}, CursorCase{1, 0, 0, CMD_LEFT, 0, 0},
                      CursorCase{1, 8, 8, CMD_DOWN, 8, 8}, CursorCase{1, 8, 8, CMD_RIGHT, 8, 8},
                      CursorCase{1, 8, 0, CMD_UP, 8, 0}, CursorCase{1, 0, 8, CMD_LEFT, 0, 8},
                      CursorCase{2, 8, 8, CMD_DOWN, 8, 9}, CursorCase{2, 8, 8, CMD_RIGHT, 9, 8},
                      CursorCase{2, 13, 13, CMD_DOWN, 13, 13}, CursorCase{2, 13, 13, CMD_RIGHT, 13, 13}));

TEST(MineMarking, BackspaceMarksAndUnmarksUpToTheMineCount)
{
    MineGame g = mine_test::gameWithMines(TEN_MINES);
    // Mark ten cells without mines in rows 2, 4, 6 and 8: the count stops at ten.
    const int freeCells[][2] = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {0, 4}};
    // Each pair is column, row. The first nine fill row 2 and the tenth is (0, 4); TEN_MINES has
    // no mine in either row, so every mark is wrong.
    for (const auto& cell : freeCells) {
        g.cursorColumn = cell[0];
        g.cursorRow = cell[1];
        handleCommand(g, CMD_BACK);
        EXPECT_EQ(g.cover[cell[0]][cell[1]], COVER_FLAGGED);
    }
    EXPECT_EQ(g.flagCount, 10);

    g.cursorColumn = 1;
    g.cursorRow = 4;
    // Cleared to show that even a refused mark asks for a repaint.
    g.needsRepaint = false;
    handleCommand(g, CMD_BACK);
    EXPECT_EQ(g.cover[1][4], COVER_HIDDEN) << "an eleventh mark must be refused";
    EXPECT_EQ(g.flagCount, 10);
    EXPECT_TRUE(g.needsRepaint);
    EXPECT_EQ(g.state, STATE_RUNNING) << "ten wrong marks are no win";

    // The limit must stop only new marks. With ten set, CMD_BACK on a marked cell still removes it
    // and brings the count to 9, otherwise a player at the limit could not correct a mistake.
    g.cursorColumn = 4;
    g.cursorRow = 2;
    handleCommand(g, CMD_BACK);
    EXPECT_EQ(g.cover[4][2], COVER_HIDDEN) << "unmarking works at the limit";
    EXPECT_EQ(g.flagCount, 9);
}

TEST(MineMarking, OpenCellCannotBeMarked)
{
    MineGame g = mine_test::gameWithMines(TEN_MINES);
    // Written directly, so the cell is open without a CMD_SELECT having run and the rest of the
    // board is untouched.
    g.cover[2][2] = COVER_OPEN;
    g.cursorColumn = 2;
    g.cursorRow = 2;
    handleCommand(g, CMD_BACK);
    EXPECT_EQ(g.cover[2][2], COVER_OPEN);
    EXPECT_EQ(g.flagCount, 0);
}

// The cases differ in the cover of the mine that is opened: (3, 1) is hidden, while (4, 7) and (0,
// 0) carry a mark. A mark does not protect a mine from CMD_SELECT.
struct LossCase {
    const char* name;
    int column, row;  // the mine that is opened
};

class MineLoss : public ::testing::TestWithParam<LossCase> {};

TEST_P(MineLoss, OpeningAMineRevealsTheBoardAndEndsTheGame)
{
    const LossCase& t = GetParam();
    MineGame g = mine_test::gameWithMines(TEN_MINES);
    // Marks: two on mines (one of them the mine at (4,7)), one on a cell without a mine;
    // some cells already open.
    mine_test::setCovers(g, {
                                "F........",
                                "#########",
                                "##.......",
                                "#########",
                                "#########",
                                "#########",
                                "#########",
                                "####F####",
                                "#F#######",
                            });
    // Set after the covers are in place, so CMD_SELECT acts on exactly the mine of this case.
    g.cursorColumn = t.column;
    g.cursorRow = t.row;
    handleCommand(g, CMD_SELECT);
    EXPECT_EQ(g.state, STATE_GAME_OVER);
    EXPECT_TRUE(g.needsRepaint);
    // The right marks at (0, 0) and (4, 7) stay F, the wrong one at (1, 8) turns into x, and every
    // other cell is open, mines included. The picture is the same whichever mine was opened.
    const Picture revealed = {
        "F........", ".........", ".........", ".........", ".........",
        ".........", ".........", "....F....", ".x.......",
    };
    EXPECT_EQ(mine_test::coverPicture(g), revealed);
    EXPECT_EQ(g.flagCount, 3) << "the marks still count, right or wrong";

    // Finished: moves and marks are ignored without a repaint, opening changes nothing more.
    const MineGame over = g;
    for (Command c : {CMD_UP, CMD_DOWN, CMD_LEFT, CMD_RIGHT, CMD_BACK}) {
        // Cleared in each round, so a repaint requested by one command cannot be blamed on the
        // next.
        g.needsRepaint = false;
        handleCommand(g, c);
        EXPECT_FALSE(g.needsRepaint) << c;
        EXPECT_EQ(g.cursorColumn, t.column);
        EXPECT_EQ(g.cursorRow, t.row);
    }
    handleCommand(g, CMD_SELECT);
    EXPECT_TRUE(sameBoard(g, over));
    EXPECT_EQ(g.state, STATE_GAME_OVER);
}

INSTANTIATE_TEST_SUITE_P(Mines, MineLoss,
                         ::testing::Values(LossCase{"HiddenMine", 3, 1}, LossCase{"MarkedMine", 4, 7},
                                           LossCase{"OpenedAsTheVeryFirstMove", 0, 0}),
                         [](const ::testing::TestParamInfo<LossCase>& i) { return std::string(i.param.name); });

TEST(MineLoss, FirstOpeningOfADealtBoardCanHitAMine)
{
    MineGame g = freshGame();
    // Looked up on the dealt board instead of fixed as coordinates, so the test does not depend on
    // which cells the seed gives. The very first CMD_SELECT loses here: the board is not dealt
    // anew to spare the player.
    const auto mines = mine_test::minesOf(g);
    ASSERT_FALSE(mines.empty());
    mine_test::moveCursorTo(g, mines[0].column, mines[0].row);
    handleCommand(g, CMD_SELECT);
    EXPECT_EQ(g.state, STATE_GAME_OVER);
}

TEST(MineWin, WrongMarkBlocksTheWinUntilItMovesOntoTheMissingMine)
{
    MineGame g = mine_test::gameWithMines(TEN_MINES);
    const auto mines = mine_test::minesOf(g);
    ASSERT_EQ(mines.size(), 10u);
    // Marks all mines but the last, nine of ten. Writing i + 1 < size also avoids the unsigned
    // wrap of size - 1 on an empty list.
    for (size_t i = 0; i + 1 < mines.size(); ++i) {
        g.cursorColumn = mines[i].column;
        g.cursorRow = mines[i].row;
        handleCommand(g, CMD_BACK);
    }
    // (0, 8) lies in the bottom row, which has no mines. Nine right marks and this one reach ten,
    // so a win test that only compared the count with mineCount would pass wrongly here.
    g.cursorColumn = 0;
    g.cursorRow = 8;
    handleCommand(g, CMD_BACK);
    EXPECT_EQ(g.flagCount, 10);
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_EQ(g.level, 1);

    // The order matters: with ten marks set, a mark on the missing mine would be refused until
    // this one is gone. The cursor is still on (0, 8), so the same command takes it back.
    handleCommand(g, CMD_BACK);  // take the wrong mark away
    g.cursorColumn = mines.back().column;
    g.cursorRow = mines.back().row;
    handleCommand(g, CMD_BACK);
    EXPECT_EQ(g.state, STATE_LEVEL_UP);
    // The level number moves on at once while the small board stays, so between the win and the
    // next command level and boardSize do not belong together.
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.boardSize, MINE_LEVEL1_SIZE) << "the finished board stays until the next key";
    EXPECT_EQ(g.cover[4][4], COVER_HIDDEN) << "hidden cells need not be opened";
}

class MineLevelUpKey : public ::testing::TestWithParam<Command> {};

TEST_P(MineLevelUpKey, AnyCommandDealsTheLargeBoard)
{
    MineGame g = freshGame();
    mine_test::markEveryMine(g);
    ASSERT_EQ(g.state, STATE_LEVEL_UP);
    // Moved away from the origin so that the zeros checked below must come from the new deal.
    g.cursorColumn = 5;
    g.cursorRow = 6;
    g.needsRepaint = false;
    // The command only triggers the deal and its own effect is lost: CMD_RIGHT ends in column 0,
    // CMD_BACK marks nothing, and CMD_LEVEL_DOWN still ends on level 2.
    handleCommand(g, GetParam());
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.boardSize, MINE_LEVEL2_SIZE);
    EXPECT_EQ(g.mineCount, MINE_LEVEL2_MINES);
    EXPECT_EQ(g.flagCount, 0);
    EXPECT_EQ(g.cursorColumn, 0);
    EXPECT_EQ(g.cursorRow, 0);
    EXPECT_EQ(mine_test::minesOf(g).size(), size_t(MINE_LEVEL2_MINES));
    for (int c = 0; c < g.boardSize; ++c)
        for (int r = 0; r < g.boardSize; ++r)
            ASSERT_EQ(g.cover[c][r], COVER_HIDDEN);
    EXPECT_FALSE(g.needsRepaint) << "the new board shows with the next paced repaint";
}

INSTANTIATE_TEST_SUITE_P(Commands, MineLevelUpKey,
                         ::testing::Values(CMD_NONE, CMD_UP, CMD_RIGHT, CMD_SELECT, CMD_BACK, CMD_RESTART,
                                           CMD_LEVEL_UP, CMD_LEVEL_DOWN));

TEST(MineWin, MarkingEveryMineOnBothBoardsWinsTheGame)
{
    MineGame g = freshGame();
    mine_test::markEveryMine(g);
    ASSERT_EQ(g.state, STATE_LEVEL_UP);
    // The second board does not exist until a command arrives after the first win; CMD_NONE is
    // enough to deal it.
    handleCommand(g, CMD_NONE);
    mine_test::markEveryMine(g);
    EXPECT_EQ(g.state, STATE_WON);
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.flagCount, MINE_LEVEL2_MINES);
}

TEST(MineWin, AfterTheWinOnlyOpeningAndLevelAndRestartKeysAct)
{
    MineGame g = freshGame(2);
    mine_test::markEveryMine(g);  // leaves the cursor on the last mine marked
    ASSERT_EQ(g.state, STATE_WON);
    // Remembered so that the ignored moves can be checked against the place where markEveryMine
    // left the cursor.
    const int column = g.cursorColumn;
    const int row = g.cursorRow;

    for (Command c : {CMD_UP, CMD_DOWN, CMD_LEFT, CMD_RIGHT, CMD_BACK}) {
        g.needsRepaint = false;
        handleCommand(g, c);
        EXPECT_FALSE(g.needsRepaint) << c;
    }
    EXPECT_EQ(g.cursorColumn, column);
    EXPECT_EQ(g.cursorRow, row);
    EXPECT_EQ(g.cover[column][row], COVER_FLAGGED);

    // Opening the marked mine under the cursor reveals everything, and the win test,
    // finding every mine still marked, declares the win again.
    handleCommand(g, CMD_SELECT);
    EXPECT_EQ(g.state, STATE_WON);
    // Every mine was marked, so the reveal leaves no x and no open mine: marks on the mines, open
    // cells elsewhere.
    for (int c = 0; c < g.boardSize; ++c)
        for (int r = 0; r < g.boardSize; ++r)
            EXPECT_EQ(g.cover[c][r], g.values[c][r] == MINE ? COVER_FLAGGED : COVER_OPEN);

    // After a win the level key still deals a board but keeps STATE_WON. The new board is
    // therefore locked for moves, which shows that the lock depends on the state and not on the
    // board.
    handleCommand(g, CMD_LEVEL_DOWN);
    EXPECT_EQ(g.state, STATE_WON);
    EXPECT_EQ(g.boardSize, MINE_LEVEL1_SIZE);
    EXPECT_EQ(g.level, 1);
    handleCommand(g, CMD_RIGHT);
    EXPECT_EQ(g.cursorColumn, 0) << "the cursor stays locked until a restart";

    // Restart is what returns the state to running, and the next CMD_RIGHT moves again.
    handleCommand(g, CMD_RESTART);
    EXPECT_EQ(g.state, STATE_RUNNING);
    handleCommand(g, CMD_RIGHT);
    EXPECT_EQ(g.cursorColumn, 1);
}

TEST(MineWin, OpeningAHiddenCellStillWorksAfterTheWin)
{
    MineGame g = freshGame(2);
    mine_test::markEveryMine(g);
    ASSERT_EQ(g.state, STATE_WON);
    // The cell at the bottom-right corner never holds a mine.
    g.cursorColumn = 13;
    g.cursorRow = 13;
    handleCommand(g, CMD_SELECT);
    // Opening depends on the cell and not on the state, so a cell still hidden after the win can
    // be opened and the win stands.
    EXPECT_EQ(g.cover[13][13], COVER_OPEN);
    EXPECT_EQ(g.state, STATE_WON);
}

struct LevelKeyCase {
    const char* name;
    int startLevel;
    GameState state;
    Command command;
    int boardSizeAfter;  // 0: the board must stay as it was
};

class MineLevelKeys : public ::testing::TestWithParam<LevelKeyCase> {};

TEST_P(MineLevelKeys, DealTheOtherBoardAndKeepTheState)
{
    const LevelKeyCase& t = GetParam();
    MineGame g = freshGame(t.startLevel);
    // Written directly, so a lost game can be tested without opening a mine; the board is still
    // the freshly dealt one.
    g.state = t.state;
    // A marker for a new deal: dealing puts the cursor back to column 0, while a level key without
    // effect leaves the 3.
    g.cursorColumn = 3;
    const MineGame before = g;
    handleCommand(g, t.command);
    EXPECT_EQ(g.state, t.state);
    // Expected in every case, even where the key changes nothing.
    EXPECT_TRUE(g.needsRepaint);
    if (t.boardSizeAfter == 0) {
        EXPECT_TRUE(sameBoard(g, before));
        EXPECT_EQ(g.level, before.level);
        EXPECT_EQ(g.cursorColumn, 3);
    } else {
        EXPECT_EQ(g.boardSize, t.boardSizeAfter);
        EXPECT_EQ(g.level, t.boardSizeAfter == MINE_LEVEL2_SIZE ? 2 : 1);
        EXPECT_EQ(g.cursorColumn, 0);
    }
}

// Level keys act while the game runs and only towards the other level. After a loss neither deals
// a board, unlike after a win.
INSTANTIATE_TEST_SUITE_P(
    Keys, MineLevelKeys,
    ::testing::Values(LevelKeyCase{"UpFromOne", 1, STATE_RUNNING, CMD_LEVEL_UP, MINE_LEVEL2_SIZE},
                      LevelKeyCase{"DownFromTwo", 2, STATE_RUNNING, CMD_LEVEL_DOWN, MINE_LEVEL1_SIZE},
                      LevelKeyCase{"UpFromTwoDoesNothing", 2, STATE_RUNNING, CMD_LEVEL_UP, 0},
                      LevelKeyCase{"DownFromOneDoesNothing", 1, STATE_RUNNING, CMD_LEVEL_DOWN, 0},
                      LevelKeyCase{"UpAfterLossDoesNothing", 1, STATE_GAME_OVER, CMD_LEVEL_UP, 0},
                      LevelKeyCase{"DownAfterLossDoesNothing", 2, STATE_GAME_OVER, CMD_LEVEL_DOWN, 0}),
    [](const ::testing::TestParamInfo<LevelKeyCase>& i) { return std::string(i.param.name); });

TEST(MineRestart, RestartStartsLevelOneFromAnyFinishedOrRunningGame)
{
    // STATE_LEVEL_UP is left out because there any command, CMD_RESTART included, deals the large
    // board instead of returning to level 1.
    for (GameState s : {STATE_RUNNING, STATE_GAME_OVER, STATE_WON}) {
        MineGame g = freshGame(2);
        g.state = s;
        // Cursor and cover are changed on the large board so that the restart has something to
        // clear besides the level.
        g.cursorColumn = 7;
        g.cover[2][2] = COVER_OPEN;
        handleCommand(g, CMD_RESTART);
        EXPECT_EQ(g.state, STATE_RUNNING) << s;
        EXPECT_EQ(g.level, 1) << s;
        EXPECT_EQ(g.boardSize, MINE_LEVEL1_SIZE) << s;
        EXPECT_EQ(g.cursorColumn, 0) << s;
        EXPECT_EQ(g.flagCount, 0) << s;
        EXPECT_EQ(g.cover[2][2], COVER_HIDDEN) << s;
        // Counts the mines on the board itself and not mineCount, so it shows that a full small
        // board was really dealt.
        EXPECT_EQ(mine_test::minesOf(g).size(), size_t(MINE_LEVEL1_MINES)) << s;
    }
}

TEST(MineCommands, UnusedCommandsChangeNothingButAskForARepaint)
{
    // A value that matches no named command must be treated like CMD_NONE: a repaint and nothing
    // else.
    for (Command c : {CMD_NONE, static_cast<Command>(1234)}) {
        MineGame g = freshGame();
        g.needsRepaint = false;
        const MineGame before = g;
        handleCommand(g, c);
        EXPECT_TRUE(g.needsRepaint) << c;
        EXPECT_TRUE(sameBoard(g, before)) << c;
        EXPECT_EQ(g.state, STATE_RUNNING) << c;
    }
}

struct TickCase {
    int level;
    GameState state;
    const char* repaints;  // one letter a tick: 'R' a repaint is requested, '-' none
};

class MineTick : public ::testing::TestWithParam<TickCase> {};

TEST_P(MineTick, RepaintPaceFollowsTheLevel)
{
    const TickCase& t = GetParam();
    MineGame g = freshGame(t.level);
    g.level = t.level;
    g.state = t.state;
    // The level 2 pattern depends on where the count starts: from 0 the first tick is silent and
    // the second repaints.
    g.tickCount = 0;
    std::string seen;
    // The expected string also sets how many ticks run; the loop ends at its terminating zero, so
    // "-R-R-R" means six.
    for (size_t i = 0; t.repaints[i]; ++i) {
        g.needsRepaint = false;
        tick(g);
        seen += g.needsRepaint ? 'R' : '-';
    }
    EXPECT_EQ(seen, t.repaints);
}

// The pace follows the level and not the state: level 2 repaints on every second tick whether
// running, moving up or won, and level 1 on every tick even after a loss.
INSTANTIATE_TEST_SUITE_P(Levels, MineTick,
                         ::testing::Values(TickCase{1, STATE_RUNNING, "RRRR"}, TickCase{2, STATE_RUNNING, "-R-R-R"},
                                           TickCase{2, STATE_LEVEL_UP, "-R-R"}, TickCase{2, STATE_WON, "-R-R"},
                                           TickCase{1, STATE_GAME_OVER, "RRR"}));

} // namespace
