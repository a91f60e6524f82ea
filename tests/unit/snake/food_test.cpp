// Food placement: random draw order and reduction, only free cells of columns 0-12 and rows 0-16,
// and a board with no free food cell left.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "unit/test_random.h"
#include "common/recording_painter.h"
#include "games/snake/body.h"
#include "snake_test_support.h"

using namespace snake;

namespace {

// The 221 food cells as one serpentine path: row 0 left to right, row 1 right to left, ...
std::vector<Cell> serpentine(int length)
{
    std::vector<Cell> cells;
    for (int row = 0; row < SNAKE_FOOD_ROWS; ++row)
        for (int i = 0; i < SNAKE_FOOD_COLUMNS; ++i)
            cells.push_back({row % 2 == 0 ? i : SNAKE_FOOD_COLUMNS - 1 - i, row});
    cells.resize(length);
    return cells;
}

// Draws (column, row) pairs from the default sequence, the column first, until `accept` says yes;
// returns the cell and how many random draws that took.
template <class Accept> std::pair<Cell, int> firstDraw(Accept accept)
{
    seedRandom(1);
    for (int calls = 2;; calls += 2) {
        const int column = nextRandom() % 13;
        const int row = nextRandom() % 17;
        if (accept(Cell{column, row}))
            return {Cell{column, row}, calls};
    }
}

int nthRandOfDefaultSequence(int n)
{
    seedRandom(1);
    int value = 0;
    for (int i = 0; i < n; ++i)
        value = nextRandom();
    return value;
}

void replaceFood(SnakeGame& g)
{
    releaseSegment(g, g.food);
    g.food = nullptr;
    placeFood(g);
}

TEST_F(SnakeTest, ResetPlacesFoodFromTheDefaultSequenceColumnFirst)
{
    release(game);
    const auto [expected, calls] = firstDraw([](Cell c) { return !(c.row == 3 && c.column >= 2 && c.column <= 4); });
    seedRandom(1);
    reset(game);
    ASSERT_NE(game.food, nullptr);
    EXPECT_EQ(cellOf(*game.food), expected);
    const int following = nextRandom();
    EXPECT_EQ(following, nthRandOfDefaultSequence(calls + 1)) << "exactly " << calls << " draws";
}

TEST_F(SnakeTest, FoodGoesOnlyToFreeFoodCells)
{
    // A snake on the first 200 food cells leaves the other 21 (part of row 15 and row 16)
    // free, besides column 13 and row 17 where food never goes.
    layOutBody(game, serpentine(200));
    std::set<std::pair<int, int>> allowed;
    for (int i = 200; i < 221; ++i)
        allowed.insert({serpentine(221)[i].column, serpentine(221)[i].row});
    ASSERT_EQ(countFreeFoodCells(game), 21);

    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 400; ++i) {
        replaceFood(game);
        ASSERT_NE(game.food, nullptr);
        const Cell c = cellOf(*game.food);
        ASSERT_TRUE(allowed.count({c.column, c.row})) << c;
        seen.insert({c.column, c.row});
    }
    EXPECT_EQ(seen, allowed) << "every free cell can be drawn";
}

TEST_F(SnakeTest, OneFreeFoodCellIsFoundWithTheSameDrawsAsEver)
{
    layOutBody(game, serpentine(220));
    const auto [expected, calls] = firstDraw([](Cell c) { return c == Cell{12, 16}; });
    ASSERT_EQ(expected, (Cell{12, 16}));
    seedRandom(1);
    placeFood(game);
    ASSERT_NE(game.food, nullptr);
    EXPECT_EQ(cellOf(*game.food), (Cell{12, 16}));
    const int following = nextRandom();
    EXPECT_EQ(following, nthRandOfDefaultSequence(calls + 1));
    EXPECT_EQ(game.state, STATE_RUNNING);
}

TEST_F(SnakeTest, EatingTheLastFreeFoodCellWinsWithoutFoodOrDraws)
{
    // 220 segments end at (11, 16) heading right into the food on the 221st food cell.
    layOut(game, serpentine(220), {12, 16});
    heading(game, 15, 0);
    game.level = 9;
    game.score = 0;
    const long attempts = watch.attempts;
    seedRandom(1);
    dueStep(game);
    EXPECT_EQ(game.state, STATE_WON);
    EXPECT_EQ(game.food, nullptr);
    EXPECT_EQ(game.level, 9);
    EXPECT_EQ(game.score, 10);
    EXPECT_EQ(bodyCells(game), serpentine(221));
    EXPECT_EQ(countFreeFoodCells(game), 0);
    EXPECT_EQ(watch.attempts, attempts) << "no food segment for a full board";
    const int following = nextRandom();
    EXPECT_EQ(following, nthRandOfDefaultSequence(1)) << "no food draws";
    EXPECT_EQ(invariantViolation(game), "");

    RecordingPainter painter;
    paint(game, painter);
    EXPECT_TRUE(painter.hasText("YOU WIN"));
    EXPECT_EQ(painter.of(PaintOp::Fill).size(), 221u);
    handleCommand(game, CMD_RESTART);
    EXPECT_EQ(game.state, STATE_RUNNING);
    EXPECT_NE(game.food, nullptr);
}

TEST_F(SnakeTest, FullBoardAtALevelThresholdStillWins)
{
    layOut(game, serpentine(220), {12, 16});
    heading(game, 15, 0);
    game.level = 1;
    game.score = 140;
    dueStep(game);
    EXPECT_EQ(game.state, STATE_WON) << "nothing is left to eat, so no next level";
    EXPECT_EQ(game.food, nullptr);
}

}  // namespace
