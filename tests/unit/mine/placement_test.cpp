// Dealing: boards compared with a model fed by the program's random sequence.
#include <gtest/gtest.h>

#include <cstdlib>

#include "unit/test_random.h"
#include "games/mine/board.h"
#include "games/mine/mine.h"
#include "deal_model.h"

using namespace mine;

namespace {

void expectSameBoard(const MineGame& g, const mine_model::Board& model)
{
    ASSERT_EQ(g.boardSize, model.size);
    for (int c = 0; c < model.size; ++c)
        for (int r = 0; r < model.size; ++r)
            EXPECT_EQ(g.values[c][r], model.values[c][r]) << "column " << c << " row " << r;
}

TEST(MinePlacement, BoardsFollowTheDefaultRandomSequence)
{
    // A fresh program's sequence is seedRandom(1): the first game of a run deals this.
    seedRandom(1);
    MineGame g{};
    reset(g);
    MineGame firstSmall = g;
    setUpBoard(g, 2);
    MineGame thenLarge = g;
    setUpBoard(g, 1);
    const int nextDraw = nextRandom();

    seedRandom(1);
    const mine_model::Board small1 = mine_model::deal(MINE_LEVEL1_SIZE, MINE_LEVEL1_MINES);
    const mine_model::Board large = mine_model::deal(MINE_LEVEL2_SIZE, MINE_LEVEL2_MINES);
    const mine_model::Board small2 = mine_model::deal(MINE_LEVEL1_SIZE, MINE_LEVEL1_MINES);

    expectSameBoard(firstSmall, small1);
    expectSameBoard(thenLarge, large);
    expectSameBoard(g, small2);
    // Dealing takes exactly the model's draws, so every later random choice lines up.
    EXPECT_EQ(nextDraw, nextRandom());
}

TEST(MinePlacement, ExactMineCountAndNeverInTheLastColumnOrRow)
{
    seedRandom(1);
    struct Level {
        int n, size, mines;
    };
    for (const Level lv : {Level{1, MINE_LEVEL1_SIZE, MINE_LEVEL1_MINES}, Level{2, MINE_LEVEL2_SIZE, MINE_LEVEL2_MINES}}) {
        bool everMinedColumn[MINE_GRID_SIZE] = {};
        bool everMinedRow[MINE_GRID_SIZE] = {};
        for (int deal = 0; deal < 60; ++deal) {
            MineGame g{};
            setUpBoard(g, lv.n);
            int mines = 0;
            for (int c = 0; c < lv.size; ++c)
                for (int r = 0; r < lv.size; ++r)
                    if (g.values[c][r] == MINE) {
                        ++mines;
                        everMinedColumn[c] = true;
                        everMinedRow[r] = true;
                    }
            EXPECT_EQ(mines, lv.mines) << "level " << lv.n << " deal " << deal;
        }
        // Every column and row but the last receives mines over many deals; the last never.
        for (int i = 0; i < lv.size - 1; ++i) {
            EXPECT_TRUE(everMinedColumn[i]) << "level " << lv.n << " column " << i;
            EXPECT_TRUE(everMinedRow[i]) << "level " << lv.n << " row " << i;
        }
        EXPECT_FALSE(everMinedColumn[lv.size - 1]) << "level " << lv.n;
        EXPECT_FALSE(everMinedRow[lv.size - 1]) << "level " << lv.n;
    }
}

TEST(MinePlacement, SetUpClearsTheOldBoardAndKeepsTheState)
{
    seedRandom(1);
    MineGame g{};
    setUpBoard(g, 2);
    g.state = STATE_WON;
    g.cover[13][13] = COVER_OPEN;
    g.cover[3][4] = COVER_FLAGGED;
    g.flagCount = 1;
    g.cursorColumn = 12;
    g.cursorRow = 5;
    setUpBoard(g, 1);
    EXPECT_EQ(g.state, STATE_WON);
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.boardSize, MINE_LEVEL1_SIZE);
    EXPECT_EQ(g.mineCount, MINE_LEVEL1_MINES);
    EXPECT_EQ(g.flagCount, 0);
    EXPECT_EQ(g.cursorColumn, 0);
    EXPECT_EQ(g.cursorRow, 0);
    int mines = 0;
    for (int c = 0; c < g.boardSize; ++c)
        for (int r = 0; r < g.boardSize; ++r) {
            EXPECT_EQ(g.cover[c][r], COVER_HIDDEN);
            mines += g.values[c][r] == MINE;
        }
    // Mines of the larger board inside the 9 x 9 corner must not survive the new deal.
    EXPECT_EQ(mines, MINE_LEVEL1_MINES);
}

} // namespace
