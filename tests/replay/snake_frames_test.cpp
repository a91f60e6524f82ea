// Golden frames of the Snake screen through the replay driver: a fresh game and running into the wall.
#include <gtest/gtest.h>

#include <cstdlib>

#include "unit/test_random.h"
#include "replay/replay_harness.h"

namespace {

constexpr int CELL = 15;
constexpr int BOARD_X = 15, BOARD_Y = 40;

// A body or food cell: white outline, blue inside.
void expectCellAt(const Picture& f, int column, int row)
{
    const int x = BOARD_X + CELL * column, y = BOARD_Y + CELL * row;
    EXPECT_TRUE(outlineIs(f, x, y, CELL, CELL, RGB_WHITE)) << column << "," << row;
    EXPECT_EQ(countColour(f, x + 1, y + 1, CELL - 2, CELL - 2, RGB_BLUE), (CELL - 2) * (CELL - 2))
        << column << "," << row;
}

void expectEmptyCell(const Picture& f, int column, int row)
{
    const int x = BOARD_X + CELL * column, y = BOARD_Y + CELL * row;
    EXPECT_EQ(countColour(f, x, y, CELL, CELL, RGB_BLACK), CELL * CELL) << column << "," << row;
}

void expectBoardFrames(const Picture& f)
{
    EXPECT_TRUE(outlineIs(f, 14, 39, 212, 272, RGB_WHITE));
    EXPECT_TRUE(outlineIs(f, 12, 37, 216, 276, RGB_WHITE));
    EXPECT_EQ(pixelAt(f, 13, 100), RGB_BLACK);
    EXPECT_EQ(pixelAt(f, 226, 100), RGB_BLACK);
}

// The first food of a fresh process: column nextRandom() % 13 then row nextRandom() % 17 of the default sequence.
std::pair<int, int> firstFood()
{
    seedRandom(1);
    for (;;) {
        const int column = nextRandom() % 13;
        const int row = nextRandom() % 17;
        if (!(row == 3 && column >= 2 && column <= 4))
            return {column, row};
    }
}

const char* const LAUNCH_SNAKE = "key Right Return\n";

TEST(SnakeFrames, FreshGameShowsSnakeFoodAndStatusLine)
{
    const ReplayResult r = runReplay(std::string(LAUNCH_SNAKE) + "tick\nshot fresh.png\n");
    ASSERT_EQ(r.status, 0) << r.error;
    const Picture& f = r.shots.at("fresh.png");
    expectBoardFrames(f);
    for (int column : {2, 3, 4})
        expectCellAt(f, column, 3);
    expectEmptyCell(f, 5, 3);
    expectEmptyCell(f, 1, 3);
    const auto [foodColumn, foodRow] = firstFood();
    expectCellAt(f, foodColumn, foodRow);
    // Three body cells and the food are all the blue there is.
    EXPECT_EQ(countColour(f, 0, 0, 240, 320, RGB_BLUE), 4 * 13 * 13);
    // "Level:  1  Score:    0" in white above the board, no banner over it.
    EXPECT_GT(countColour(f, 45, 10, 180, 22, RGB_WHITE), 40);
    EXPECT_EQ(countColour(f, 0, 0, 240, 8, RGB_WHITE), 0);
    EXPECT_EQ(countColour(f, 80, 150, 100, 22, RGB_WHITE), 0);
}

TEST(SnakeFrames, RunningIntoTheRightWallShowsGameOverWithTheHeadInside)
{
    // At level 1 a step comes every fifth tick: nine moves reach column 13, the tenth hits the wall.
    const ReplayResult r =
        runReplay(std::string(LAUNCH_SNAKE) + "tick 49\nshot before.png\ntick\nshot over.png\ntick 10\nshot later.png\n");
    ASSERT_EQ(r.status, 0) << r.error;
    const Picture& before = r.shots.at("before.png");
    const Picture& over = r.shots.at("over.png");
    EXPECT_EQ(countColour(before, 80, 150, 100, 22, RGB_WHITE), 0);
    EXPECT_GT(countColour(over, 80, 150, 100, 22, RGB_WHITE), 40) << "GAME OVER banner";
    expectBoardFrames(over);
    for (int column : {11, 12, 13})
        expectCellAt(over, column, 3);
    expectEmptyCell(over, 10, 3);
    EXPECT_TRUE(sameBox(r.shots.at("later.png"), over, 0, 0, Picture::width, Picture::height))
        << "an ended game stands still";
}

}  // namespace
