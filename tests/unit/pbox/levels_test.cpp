// The level table: counts, bounding blocks and start cells per level, and the shape rules play relies on.
#include <gtest/gtest.h>

#include <deque>

#include "games/pbox/levels.h"

using namespace pbox;

namespace {

struct LevelCounts {
    int level;
    int startColumn, startRow;
    int firstRow, lastRow, firstColumn, lastColumn;
    int walls, floors, boxes, targets, boxesOnTargets;
};

constexpr LevelCounts COUNTS[] = {
    {1, 8, 6, 3, 10, 4, 11, 28, 4, 4, 4, 0},     {2, 6, 4, 3, 10, 3, 11, 34, 27, 3, 3, 0},
    {3, 5, 7, 4, 10, 3, 12, 35, 20, 4, 4, 0},    {4, 6, 4, 3, 10, 4, 11, 33, 17, 3, 3, 0},
    {5, 12, 11, 2, 12, 1, 13, 62, 49, 4, 4, 1},  {6, 11, 4, 3, 10, 3, 12, 37, 20, 5, 5, 0},
    {7, 9, 5, 4, 10, 4, 11, 26, 14, 3, 3, 1},    {8, 7, 9, 3, 10, 4, 11, 29, 15, 4, 4, 0},
    {9, 11, 7, 4, 10, 3, 12, 32, 15, 5, 5, 0},   {10, 12, 7, 3, 11, 1, 14, 53, 41, 11, 11, 0},
    {11, 12, 7, 2, 11, 0, 14, 57, 43, 12, 12, 0},
};

class LevelTable : public ::testing::TestWithParam<LevelCounts> {};

TEST_P(LevelTable, MatchesItsCountsBlockAndStart)
{
    const LevelCounts& want = GetParam();
    const PBoxLevel& l = pboxLevels[want.level];
    EXPECT_EQ(&pboxLevel(want.level), &l);
    EXPECT_EQ(l.startColumn, want.startColumn);
    EXPECT_EQ(l.startRow, want.startRow);
    int counts[6] = {};
    int firstRow = PBOX_SIZE, lastRow = -1, firstColumn = PBOX_SIZE, lastColumn = -1;
    for (int r = 0; r < PBOX_SIZE; ++r) {
        for (int c = 0; c < PBOX_SIZE; ++c) {
            const PBoxCell cell = l.map[r][c];
            ASSERT_GE(cell, CELL_OUTSIDE);
            ASSERT_LE(cell, CELL_TARGET);
            ++counts[cell];
            if (cell != CELL_OUTSIDE) {
                firstRow = std::min(firstRow, r);
                lastRow = std::max(lastRow, r);
                firstColumn = std::min(firstColumn, c);
                lastColumn = std::max(lastColumn, c);
            }
        }
    }
    EXPECT_EQ(firstRow, want.firstRow);
    EXPECT_EQ(lastRow, want.lastRow);
    EXPECT_EQ(firstColumn, want.firstColumn);
    EXPECT_EQ(lastColumn, want.lastColumn);
    EXPECT_EQ(counts[CELL_WALL], want.walls);
    EXPECT_EQ(counts[CELL_FLOOR], want.floors);
    EXPECT_EQ(counts[CELL_BOX], want.boxes);
    EXPECT_EQ(counts[CELL_TARGET], want.targets);
    EXPECT_EQ(counts[CELL_BOX_ON_TARGET], want.boxesOnTargets);
}

TEST_P(LevelTable, IsOneWalledRegionAroundAFloorStart)
{
    const PBoxLevel& l = pboxLevels[GetParam().level];
    ASSERT_EQ(l.map[l.startRow][l.startColumn], CELL_FLOOR);
    // Flood the non-wall cells from the start through side neighbours.
    bool seen[PBOX_SIZE][PBOX_SIZE] = {};
    std::deque<std::pair<int, int>> queue{{l.startColumn, l.startRow}};
    seen[l.startRow][l.startColumn] = true;
    const int dc[4] = {0, 0, -1, 1}, dr[4] = {-1, 1, 0, 0};
    while (!queue.empty()) {
        const auto [c, r] = queue.front();
        queue.pop_front();
        ASSERT_TRUE(c > 0 && c < PBOX_SIZE - 1 && r > 0 && r < PBOX_SIZE - 1) << "region touches the map edge at " << c << "," << r;
        for (int d = 0; d < 4; ++d) {
            const int nc = c + dc[d], nr = r + dr[d];
            const PBoxCell n = l.map[nr][nc];
            ASSERT_NE(n, CELL_OUTSIDE) << "region borders the outside at " << nc << "," << nr;
            if (n != CELL_WALL && !seen[nr][nc]) {
                seen[nr][nc] = true;
                queue.push_back({nc, nr});
            }
        }
    }
    for (int r = 0; r < PBOX_SIZE; ++r)
        for (int c = 0; c < PBOX_SIZE; ++c)
            if (l.map[r][c] != CELL_WALL && l.map[r][c] != CELL_OUTSIDE) {
                EXPECT_TRUE(seen[r][c]) << "cell " << c << "," << r << " is cut off from the start";
            }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelTable, ::testing::ValuesIn(COUNTS),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(LevelTable, EntryZeroIsEmptyAndOutOfRangeNumbersGiveIt)
{
    const PBoxLevel& empty = pboxLevels[0];
    for (const auto& row : empty.map)
        for (PBoxCell c : row)
            EXPECT_EQ(c, CELL_OUTSIDE);
    EXPECT_EQ(empty.startColumn, 0);
    EXPECT_EQ(empty.startRow, 0);
    for (int n : {0, -1, 12, 1000})
        EXPECT_EQ(&pboxLevel(n), &empty) << n;
}

TEST(LevelTable, LevelElevenIsLevelTenWithABiggerCornerRoomAndOneMoreTarget)
{
    const PBoxLevel& ten = pboxLevels[10];
    const PBoxLevel& eleven = pboxLevels[11];
    EXPECT_EQ(eleven.startColumn, ten.startColumn);
    EXPECT_EQ(eleven.startRow, ten.startRow);
    for (int r = 0; r < PBOX_SIZE; ++r) {
        for (int c = 0; c < PBOX_SIZE; ++c) {
            const bool corner = r >= 2 && r <= 5 && c <= 4;
            if (!corner && !(c == 11 && r == 4)) {
                EXPECT_EQ(eleven.map[r][c], ten.map[r][c]) << c << "," << r;
            }
        }
    }
    EXPECT_EQ(eleven.map[4][2], CELL_BOX);
    EXPECT_EQ(ten.map[4][11], CELL_FLOOR);
    EXPECT_EQ(eleven.map[4][11], CELL_TARGET);
    // Its walls stand on both outer columns.
    EXPECT_EQ(eleven.map[7][0], CELL_OUTSIDE);
    EXPECT_EQ(eleven.map[2][0], CELL_WALL);
    EXPECT_EQ(eleven.map[7][14], CELL_WALL);
}

} // namespace
