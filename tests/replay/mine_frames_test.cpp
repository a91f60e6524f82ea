// Golden frames of Mine through the real shell: fresh board, an opened region, a loss, both boards won.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "unit/test_random.h"
#include "replay/replay_harness.h"
#include "unit/mine/deal_model.h"

namespace {

// From the menu's first entry, Down then Right reach "Mine".
constexpr const char* LAUNCH_MINE = "key Down Right Return\ntick\n";

constexpr int PITCH = 17;
constexpr int BANNER_X = 80, BANNER_Y = 150, BANNER_W = 100, BANNER_H = 22;

int originX(int size) { return (240 - PITCH * size) / 2; }
int originY(int size) { return (320 - PITCH * size) / 2; }
int cellX(int size, int column) { return originX(size) + PITCH * column; }
int cellY(int size, int row) { return originY(size) + PITCH * row; }

// The first board of a fresh process, dealt by the model from the default sequence.
mine_model::Board firstBoard()
{
    seedRandom(1);
    return mine_model::deal(MINE_LEVEL1_SIZE, MINE_LEVEL1_MINES);
}

// One key line a mine: walk there from the previous one (the first from the corner), mark it.
std::string markAll(const std::vector<mine_model::Cell>& mines, size_t count)
{
    std::string script;
    int column = 0, row = 0;
    for (size_t i = 0; i < count; ++i) {
        script += "key" + walk(column, row, mines[i].column, mines[i].row) + " Backspace\n";
        column = mines[i].column;
        row = mines[i].row;
    }
    return script;
}

bool slotMeetsBanner(int size, int column, int row)
{
    const int x = cellX(size, column), y = cellY(size, row);
    return x < BANNER_X + BANNER_W && x + PITCH > BANNER_X && y < BANNER_Y + BANNER_H && y + PITCH > BANNER_Y;
}

int bannerWhite(const Picture& f)
{
    return countColour(f, BANNER_X, BANNER_Y, BANNER_W, BANNER_H, RGB_WHITE);
}

TEST(MineFrames, FreshBoardShowsFramesHiddenCellsCursorAndLine)
{
    const ReplayResult r = runReplay(std::string(LAUNCH_MINE) + "shot fresh.png\nkey Right Down\nshot still.png\n"
                                                                "tick\nshot moved.png\n");
    ASSERT_EQ(r.status, 0) << r.error;
    const Picture& f = r.shots.at("fresh.png");
    EXPECT_TRUE(outlineIs(f, 42, 82, 155, 155, RGB_WHITE));
    EXPECT_TRUE(outlineIs(f, 40, 80, 159, 159, RGB_WHITE));
    EXPECT_EQ(pixelAt(f, 41, 81), RGB_BLACK) << "the frames are outlines";
    // Every cell hidden: a 15 x 15 light orange square inside its 17 x 17 slot.
    for (int c = 0; c < 9; ++c)
        for (int r2 = 0; r2 < 9; ++r2)
            ASSERT_EQ(countColour(f, cellX(9, c) + 1, cellY(9, r2) + 1, 15, 15, RGB_LIGHT_ORANGE), 225)
                << c << "," << r2;
    EXPECT_TRUE(outlineIs(f, 43, 83, 17, 17, RGB_WHITE)) << "cursor at column 0, row 0";
    EXPECT_EQ(countColour(f, 60, 100, 17, 17, RGB_WHITE), 0);
    EXPECT_GT(countColour(f, 50, 49, 160, 22, RGB_WHITE), 30) << "the Mine/Level line";
    EXPECT_EQ(bannerWhite(f), 0);

    // The move shows with the next tick, not at the key.
    EXPECT_TRUE(outlineIs(r.shots.at("still.png"), 43, 83, 17, 17, RGB_WHITE));
    const Picture& moved = r.shots.at("moved.png");
    EXPECT_TRUE(outlineIs(moved, 60, 100, 17, 17, RGB_WHITE));
    EXPECT_EQ(pixelAt(moved, 43, 90), RGB_BLACK);
}

TEST(MineFrames, OpeningAZeroCellShowsTheOpenedRegionWithItsNumberedRing)
{
    const mine_model::Board board = firstBoard();
    int column = -1, row = -1;
    for (int c = board.size - 1; c >= 0 && column < 0; --c)
        for (int r2 = board.size - 1; r2 >= 0; --r2)
            if (board.values[c][r2] == 0) {
                column = c;
                row = r2;
                break;
            }
    ASSERT_GE(column, 0) << "the first board has a zero cell";
    const mine_model::OpenSet open = mine_model::openFrom(board, column, row);

    const ReplayResult r = runReplay(std::string(LAUNCH_MINE) + "key" + walk(0, 0, column, row) +
                                     " Return\ntick\nshot open.png\n");
    ASSERT_EQ(r.status, 0) << r.error;
    const Picture& f = r.shots.at("open.png");
    int openCount = 0;
    for (int c = 0; c < 9; ++c)
        for (int r2 = 0; r2 < 9; ++r2) {
            const int x = cellX(9, c), y = cellY(9, r2);
            const int orange = countColour(f, x + 1, y + 1, 15, 15, RGB_LIGHT_ORANGE);
            const int green = countColour(f, x - 2, y - 2, 17, 17, RGB_GREEN);
            if (!open.open[c][r2]) {
                EXPECT_EQ(orange, 225) << "hidden " << c << "," << r2;
                continue;
            }
            ++openCount;
            EXPECT_EQ(orange, 0) << "open " << c << "," << r2;
            if (board.values[c][r2] > 0)
                EXPECT_GT(green, 3) << "count at " << c << "," << r2;
            else
                EXPECT_EQ(green, 0) << "empty " << c << "," << r2;
        }
    EXPECT_GT(openCount, 1) << "a zero cell opens more than itself";
    EXPECT_EQ(bannerWhite(f) > 0, slotMeetsBanner(9, column, row)) << "no banner while running";
}

TEST(MineFrames, OpeningAMineRevealsTheBoardWithGameOver)
{
    const mine_model::Board board = firstBoard();
    const auto mines = mine_model::mines(board);
    // A mine whose cursor slot stays clear of the banner box, and a cell without a mine to mark wrongly.
    size_t pick = 0;
    while (pick < mines.size() && slotMeetsBanner(9, mines[pick].column, mines[pick].row))
        ++pick;
    ASSERT_LT(pick, mines.size());
    const mine_model::Cell hit = mines[pick];
    ASSERT_NE(board.values[8][0], MINE) << "the last column never holds a mine";

    const std::string script = std::string(LAUNCH_MINE) + "key" + walk(0, 0, 8, 0) + " Backspace" +
                               walk(8, 0, hit.column, hit.row) + "\ntick\nshot before.png\nkey Return\ntick\n"
                                                                 "shot over.png\nkey Up Left Backspace\ntick\n"
                                                                 "shot after.png\n";
    const ReplayResult r = runReplay(script);
    ASSERT_EQ(r.status, 0) << r.error;
    const Picture& before = r.shots.at("before.png");
    const Picture& over = r.shots.at("over.png");
    EXPECT_EQ(bannerWhite(before), 0);
    EXPECT_GT(bannerWhite(over), 20) << "GAME OVER";
    EXPECT_EQ(countColour(over, 43, 83, 153, 153, RGB_LIGHT_ORANGE), 0) << "every hidden cell opened";
    for (const auto& m : mines)
        EXPECT_GT(countColour(over, cellX(9, m.column) + 1, cellY(9, m.row) + 1, 15, 15, RGB_RED), 20)
            << "mine " << m.column << "," << m.row;
    // The wrong mark on (8,0) shows as a red "x" and no count.
    EXPECT_GT(countColour(over, cellX(9, 8), cellY(9, 0) - 5, 17, 17, RGB_RED), 3);
    EXPECT_EQ(countColour(over, cellX(9, 8) - 2, cellY(9, 0) - 2, 17, 17, RGB_GREEN), 0);
    // Afterwards the cursor and marking keys are ignored.
    EXPECT_TRUE(outlineIs(r.shots.at("after.png"), cellX(9, hit.column), cellY(9, hit.row), 17, 17, RGB_WHITE));
    EXPECT_TRUE(sameBox(r.shots.at("after.png"), over, 0, 0, Picture::width, Picture::height));
}

TEST(MineFrames, MarkingExactlyTheMinesWinsBothBoards)
{
    seedRandom(1);
    const auto smallMines = mine_model::mines(mine_model::deal(MINE_LEVEL1_SIZE, MINE_LEVEL1_MINES));
    // The one LEVEL UP paint shown below draws five circles of six draws each.
    for (int i = 0; i < 5 * 6; ++i)
        nextRandom();
    const auto largeMines = mine_model::mines(mine_model::deal(MINE_LEVEL2_SIZE, MINE_LEVEL2_MINES));
    ASSERT_EQ(smallMines.size(), size_t(MINE_LEVEL1_MINES));
    ASSERT_EQ(largeMines.size(), size_t(MINE_LEVEL2_MINES));

    std::string script = LAUNCH_MINE + markAll(smallMines, smallMines.size());
    script += "tick\nshot levelup.png\nkey Up\ntick 2\nshot large.png\n";
    script += markAll(largeMines, largeMines.size() - 1);
    const mine_model::Cell last = largeMines.back();
    const mine_model::Cell prev = largeMines[largeMines.size() - 2];
    script += "key" + walk(prev.column, prev.row, last.column, last.row) + "\ntick 2\nshot almost.png\n";
    script += "key Backspace\ntick 2\nshot won.png\n";
    const ReplayResult r = runReplay(script);
    ASSERT_EQ(r.status, 0) << r.error;

    const Picture& levelUp = r.shots.at("levelup.png");
    // The finished 9 x 9 board stays; the random circles may cross its frame here and there.
    EXPECT_GT(countColour(levelUp, 42, 82, 155, 1, RGB_WHITE) + countColour(levelUp, 42, 236, 155, 1, RGB_WHITE),
              280);
    EXPECT_LT(countColour(levelUp, 0, 40, 240, 1, RGB_WHITE), 170) << "no 14 x 14 frame yet";
    EXPECT_GT(bannerWhite(levelUp), 20) << "LEVEL UP";
    for (const auto& m : smallMines)
        EXPECT_GT(countColour(levelUp, cellX(9, m.column) + 1, cellY(9, m.row) - 5, 15, 17, RGB_RED), 3)
            << "mark on " << m.column << "," << m.row;

    const Picture& large = r.shots.at("large.png");
    EXPECT_TRUE(outlineIs(large, 0, 40, 240, 240, RGB_WHITE));
    EXPECT_TRUE(outlineIs(large, 1, 41, 17, 17, RGB_WHITE)) << "cursor back at column 0, row 0";
    EXPECT_EQ(countColour(large, 1, 41, 238, 238, RGB_LIGHT_ORANGE), 196 * 225);
    EXPECT_GT(countColour(large, 50, 7, 160, 22, RGB_WHITE), 30) << "the line above the board";
    EXPECT_EQ(bannerWhite(large) > 0, slotMeetsBanner(14, 0, 0));

    const Picture& almost = r.shots.at("almost.png");
    const Picture& won = r.shots.at("won.png");
    EXPECT_GT(bannerWhite(won) - bannerWhite(almost), 20) << "YOU WIN after the last mark";
    for (const auto& m : largeMines)
        EXPECT_EQ(countColour(won, cellX(14, m.column) + 1, cellY(14, m.row) + 1, 15, 15, RGB_LIGHT_ORANGE), 0)
            << "marked " << m.column << "," << m.row;
}

} // namespace
