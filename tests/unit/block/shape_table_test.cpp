// The shape table read as it is: block counts, turning direction, mirror and alternation properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "games/block/piece.h"

using namespace block;

namespace {

using Cells = std::vector<std::pair<int, int>>;  // (row, column), sorted

Cells patternCells(int shape, int rotation)
{
    Cells out;
    for (int row = 0; row < BOX_SIZE; ++row)
        for (int column = 0; column < BOX_SIZE; ++column)
            if (blockShapes[shape][rotation][row][column] == 1)
                out.emplace_back(row, column);
    return out;
}

// Moved so that the smallest row and column are 0: the look without its place in the box.
Cells normalised(Cells cells)
{
    int minRow = 99, minColumn = 99;
    for (auto [r, c] : cells) {
        minRow = std::min(minRow, r);
        minColumn = std::min(minColumn, c);
    }
    for (auto& [r, c] : cells) {
        r -= minRow;
        c -= minColumn;
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

// A quarter turn clockwise on the screen (rows grow downwards): (row, column) -> (column, -row).
Cells turnedClockwise(const Cells& cells)
{
    Cells out;
    for (auto [r, c] : cells)
        out.emplace_back(c, -r);
    return normalised(out);
}

TEST(ShapeTable, EveryPatternHoldsFourBlocksAndOnlyZerosAndOnes)
{
    for (int s = 0; s < SHAPE_COUNT; ++s)
        for (int r = 0; r < ROTATION_COUNT; ++r) {
            int ones = 0;
            for (int row = 0; row < BOX_SIZE; ++row)
                for (int column = 0; column < BOX_SIZE; ++column) {
                    const int v = blockShapes[s][r][row][column];
                    EXPECT_TRUE(v == 0 || v == 1) << "shape " << s << " rotation " << r;
                    ones += v;
                }
            EXPECT_EQ(ones, 4) << "shape " << s << " rotation " << r;
        }
}

TEST(ShapeTable, LAndTTurnClockwiseWithEachRotationIndex)
{
    for (int s : {0, 1})
        for (int r = 0; r < ROTATION_COUNT; ++r)
            EXPECT_EQ(normalised(patternCells(s, (r + 1) % ROTATION_COUNT)), turnedClockwise(patternCells(s, r)))
                << "shape " << s << " rotation " << r;
}

TEST(ShapeTable, JIsTheLeftRightMirrorOfLInEveryRotation)
{
    for (int r = 0; r < ROTATION_COUNT; ++r)
        for (int row = 0; row < BOX_SIZE; ++row)
            for (int column = 0; column < BOX_SIZE; ++column)
                EXPECT_EQ(blockShapes[6][r][row][column], blockShapes[0][r][row][BOX_SIZE - 1 - column])
                    << "rotation " << r << " row " << row << " column " << column;
}

TEST(ShapeTable, JTurnsCounterClockwise)
{
    for (int r = 0; r < ROTATION_COUNT; ++r) {
        const Cells now = patternCells(6, r);
        const Cells after = normalised(patternCells(6, (r + 1) % ROTATION_COUNT));
        // Three clockwise quarter turns make one counter-clockwise.
        EXPECT_EQ(after, turnedClockwise(turnedClockwise(turnedClockwise(now)))) << "rotation " << r;
    }
}

TEST(ShapeTable, SIAndZAlternateBetweenTwoPatternsAQuarterTurnApart)
{
    for (int s : {3, 4, 5}) {
        EXPECT_EQ(patternCells(s, 2), patternCells(s, 0)) << "shape " << s;
        EXPECT_EQ(patternCells(s, 3), patternCells(s, 1)) << "shape " << s;
        EXPECT_NE(normalised(patternCells(s, 1)), normalised(patternCells(s, 0))) << "shape " << s;
        EXPECT_EQ(normalised(patternCells(s, 1)), turnedClockwise(patternCells(s, 0))) << "shape " << s;
    }
}

TEST(ShapeTable, SquareIsTheSameTwoByTwoInAllRotations)
{
    const Cells square{{0, 1}, {0, 2}, {1, 1}, {1, 2}};
    for (int r = 0; r < ROTATION_COUNT; ++r)
        EXPECT_EQ(patternCells(2, r), square) << "rotation " << r;
}

TEST(ShapeTable, SevenShapesHaveSevenDifferentLooks)
{
    // No look (a pattern up to its place in the box) may belong to two shapes.
    std::vector<std::set<Cells>> looks(SHAPE_COUNT);
    for (int s = 0; s < SHAPE_COUNT; ++s)
        for (int r = 0; r < ROTATION_COUNT; ++r)
            looks[s].insert(normalised(patternCells(s, r)));
    for (int a = 0; a < SHAPE_COUNT; ++a)
        for (int b = a + 1; b < SHAPE_COUNT; ++b)
            for (const Cells& look : looks[a])
                EXPECT_EQ(looks[b].count(look), 0u) << "shapes " << a << " and " << b;
    // S and Z are mirror images of each other, not the same look.
    Cells mirroredS;
    for (auto [r, c] : patternCells(3, 0))
        mirroredS.emplace_back(r, BOX_SIZE - 1 - c);
    EXPECT_EQ(looks[5].count(normalised(mirroredS)), 1u);
}

TEST(ShapeTable, PatternsSitOffCentreInTheirBox)
{
    // T rotation 0 uses box columns 1 to 3; the upright bar is box column 1;
    // J rotation 3 has box column 1 of row 0 and columns 1 to 3 of row 1.
    EXPECT_EQ(patternCells(1, 0), (Cells{{0, 2}, {1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(patternCells(4, 0), (Cells{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(patternCells(6, 3), (Cells{{0, 1}, {1, 1}, {1, 2}, {1, 3}}));
}

}  // namespace
