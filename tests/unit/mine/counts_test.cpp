// Neighbour counts at corners, edges, the mine-free last column and row, and in the middle.
#include <gtest/gtest.h>

#include <vector>

#include "games/mine/board.h"
#include "games/mine/mine.h"

using namespace mine;

namespace {

struct CountCase {
    const char* name;
    int boardSize;
    std::vector<std::pair<int, int>> mines;  // (column, row)
    int column, row;
    int expected;
};

class MineCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(MineCounts, CountsOnlyNeighboursOnTheBoard)
{
    const CountCase& t = GetParam();
    MineGame g{};
    g.boardSize = t.boardSize;
    for (const auto& [c, r] : t.mines)
        g.values[c][r] = MINE;
    countNeighbours(g);
    EXPECT_EQ(g.values[t.column][t.row], t.expected);
    for (const auto& [c, r] : t.mines)
        EXPECT_EQ(g.values[c][r], MINE) << "a mine lost its mark at " << c << "," << r;
}

INSTANTIATE_TEST_SUITE_P(
    Cells, MineCounts,
    ::testing::Values(
        CountCase{"TopLeftCornerFull", 9, {{1, 0}, {0, 1}, {1, 1}}, 0, 0, 3},
        CountCase{"CornerIgnoresCellTwoAway", 9, {{2, 2}, {2, 0}, {0, 2}}, 0, 0, 0},
        CountCase{"NoWrapFromLeftEdgeToRightEdge", 9, {{8, 4}, {8, 3}}, 0, 4, 0},
        CountCase{"NoWrapFromTopEdgeToBottomEdge", 9, {{4, 8}}, 4, 0, 0},
        CountCase{"TopEdgeFive", 9, {{3, 0}, {5, 0}, {3, 1}, {4, 1}, {5, 1}}, 4, 0, 5},
        CountCase{"MiddleAllEight", 9, {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}}, 4, 4, 8},
        CountCase{"LastColumnSeesColumnBefore", 9, {{7, 3}, {7, 4}, {7, 5}}, 8, 4, 3},
        CountCase{"BottomRightCorner", 9, {{7, 7}, {6, 6}}, 8, 8, 1},
        CountCase{"LastRowSeesRowBefore", 9, {{2, 7}, {3, 7}, {4, 7}, {3, 6}}, 3, 8, 3},
        CountCase{"LargeBoardTopRightCorner", 14, {{12, 0}, {12, 1}, {13, 1}, {8, 0}}, 13, 0, 3},
        CountCase{"LargeBoardBeyondSmallEdge", 14, {{8, 9}, {9, 9}, {10, 9}}, 9, 10, 3},
        CountCase{"LargeBoardBottomLeftCorner", 14, {{0, 12}, {1, 12}, {1, 13}}, 0, 13, 3}),
    [](const ::testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

} // namespace
