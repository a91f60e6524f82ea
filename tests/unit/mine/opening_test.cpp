// Opening cells: spreading over zero cells, the numbered ring, marks left alone, no-op openings.
#include <gtest/gtest.h>

#include "games/mine/mine.h"
#include "mine_boards.h"

using namespace mine;

namespace {

using mine_test::Picture;

// A wall of mines in column 4, rows 0..7: the left side is one zero region bounded by the
// numbered column 3, and the numbered cells of row 8 must not let the opening leak right.
const Picture WALL = {
    "....*....",
    "....*....",
    "....*....",
    "....*....",
    "....*....",
    "....*....",
    "....*....",
    "....*....",
    ".........",
};

// Three mines along the top-left edge.
const Picture TOP_THREE = {
    "***......",
    ".........",
    ".........",
    ".........",
    ".........",
    ".........",
    ".........",
    ".........",
    ".........",
};

// Two rows of mines with a numbered corridor between them.
const Picture CORRIDOR = {
    "********.",
    ".........",
    "**.*****.",
    ".........",
    ".........",
    ".........",
    ".........",
    ".........",
    ".........",
};

const Picture ALL_HIDDEN(9, std::string(9, '#'));

struct OpenCase {
    const char* name;
    const Picture* layout;
    Picture coversBefore;
    int column, row;
    Picture coversAfter;
};

class MineOpening : public ::testing::TestWithParam<OpenCase> {};

TEST_P(MineOpening, OpensExactlyTheExpectedCells)
{
    const OpenCase& t = GetParam();
    MineGame g = mine_test::gameWithMines(*t.layout);
    mine_test::setCovers(g, t.coversBefore);
    g.cursorColumn = t.column;
    g.cursorRow = t.row;
    handleCommand(g, CMD_SELECT);
    EXPECT_EQ(mine_test::coverPicture(g), t.coversAfter);
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_TRUE(g.needsRepaint);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, MineOpening,
    ::testing::Values(
        OpenCase{"ZeroRegionStopsAtNumberedCells", &WALL, ALL_HIDDEN, 0, 0,
                 {"....#####", "....#####", "....#####", "....#####", "....#####", "....#####", "....#####",
                  "....#####", "....#####"}},
        // A count of 1 still opens every hidden neighbour without a mine, (4,8) beyond the wall too.
        OpenCase{"NumberedCellOpensItsNeighbours", &WALL, ALL_HIDDEN, 3, 8,
                 {"....#####", "....#####", "....#####", "....#####", "....#####", "....#####", "....#####",
                  "....#####", ".....####"}},
        OpenCase{"MarksInsideTheRegionStayMarked", &WALL,
                 {"#########", "#########", "#########", "###F#####", "#########", "#F#######", "#########",
                  "#########", "#########"},
                 0, 0,
                 {"....#####", "....#####", "....#####", "...F#####", "....#####", ".F..#####", "....#####",
                  "....#####", "....#####"}},
        OpenCase{"CountThreeOpensAllButItsThreeMines", &TOP_THREE, ALL_HIDDEN, 1, 1,
                 {"###......", ".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", "........."}},
        OpenCase{"NumberedNeighboursDoNotSpread", &CORRIDOR, ALL_HIDDEN, 4, 1,
                 {"#########", "###...###", "#########", "#########", "#########", "#########", "#########",
                  "#########", "#########"}},
        OpenCase{"OpenCellChangesNothing", &WALL,
                 {"#########", "#.#######", "#########", "#########", "#########", "#########", "#########",
                  "#########", "#########"},
                 1, 1,
                 {"#########", "#.#######", "#########", "#########", "#########", "#########", "#########",
                  "#########", "#########"}},
        OpenCase{"MarkedCellWithoutMineChangesNothing", &WALL,
                 {"#########", "#F#######", "#########", "#########", "#########", "#########", "#########",
                  "#########", "#########"},
                 1, 1,
                 {"#########", "#F#######", "#########", "#########", "#########", "#########", "#########",
                  "#########", "#########"}}),
    [](const ::testing::TestParamInfo<OpenCase>& i) { return std::string(i.param.name); });

TEST(MineOpening, WholeLargeBoardOpensWithoutOverflow)
{
    // One mine in a corner of the 14 x 14 board: a single zero region of almost every cell,
    // the deepest spreading the game can meet.
    Picture layout(14, std::string(14, '.'));
    layout[0][0] = '*';
    MineGame g = mine_test::gameWithMines(layout);
    g.cursorColumn = 13;
    g.cursorRow = 13;
    handleCommand(g, CMD_SELECT);
    Picture expected(14, std::string(14, '.'));
    expected[0][0] = '#';
    EXPECT_EQ(mine_test::coverPicture(g), expected);
}

} // namespace
