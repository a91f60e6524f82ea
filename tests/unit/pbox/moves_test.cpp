// Moves: walking, single-box pushes onto floor and targets, refused pushes, and safety at the map's edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/pbox/pbox_boards.h"

namespace {

using pbox_test::boardFromRows;
using pbox_test::sameRecord;

struct MoveCase {
    const char* name;
    std::vector<std::string_view> before;
    PBoxDirection direction;
    std::vector<std::string_view> after; // empty: the move is refused
};

// Rows start at (1, 1), inside the map.
PBoxGame board(const std::vector<std::string_view>& rows) { return boardFromRows(rows); }

class Move : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Move, FollowsThePushRules)
{
    const MoveCase& c = GetParam();
    PBoxGame g = board(c.before);
    const PBoxGame start = g;
    tryMove(g, c.direction);
    if (c.after.empty()) {
        EXPECT_TRUE(sameRecord(g, start)) << "a refused move changes nothing";
        return;
    }
    const PBoxGame want = board(c.after);
    EXPECT_TRUE(pbox_test::sameCells(g.cells, want.cells));
    EXPECT_EQ(g.playerColumn, want.playerColumn);
    EXPECT_EQ(g.playerRow, want.playerRow);
}

const MoveCase MOVE_CASES[] = {
    {"WalkOntoFloor", {"#P.#"}, DIR_RIGHT, {"#.P#"}},
    {"WalkOntoTargetKeepsIt", {"#PT#"}, DIR_RIGHT, {"#.Q#"}},
    {"WalkOffTargetShowsItAgain", {"#Q.#"}, DIR_RIGHT, {"#TP#"}},
    {"WalkIntoWall", {"#P#"}, DIR_RIGHT, {}},
    {"WalkIntoOutside", {"#P-"}, DIR_RIGHT, {}},
    {"PushBoxOntoFloor", {"#PB.#"}, DIR_RIGHT, {"#.PB#"}},
    {"PushBoxOntoTarget", {"#PBT#"}, DIR_RIGHT, {"#.PX#"}},
    {"PushBoxOffTarget", {"#PX.#"}, DIR_RIGHT, {"#.QB#"}},
    {"PushBoxFromTargetToTarget", {"#PXT#"}, DIR_RIGHT, {"#.QX#"}},
    {"PushBoxIntoWall", {"#PB#"}, DIR_RIGHT, {}},
    {"PushTwoBoxes", {"#PBB.#"}, DIR_RIGHT, {}},
    {"PushBoxIntoBoxOnTarget", {"#PBX.#"}, DIR_RIGHT, {}},
    {"PushBoxOnTargetIntoBox", {"#PXB.#"}, DIR_RIGHT, {}},
    {"PushBoxIntoOutside", {"#PB-"}, DIR_RIGHT, {}},
    {"PushLeft", {"#.BP#"}, DIR_LEFT, {"#BP.#"}},
    {"PushUpOntoTarget", {"#", "T", "B", "P", "#"}, DIR_UP, {"#", "X", "P", ".", "#"}},
    {"PushDown", {"#", "P", "X", ".", "#"}, DIR_DOWN, {"#", ".", "Q", "B", "#"}},
    {"WalkUpIntoWall", {"#", "P", "#"}, DIR_UP, {}},
};

INSTANTIATE_TEST_SUITE_P(Rules, Move, ::testing::ValuesIn(MOVE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// At the map's edge: a flat or unchecked index would reach the next row's first cell, the row
// before's last cell, or the record's other fields.
struct EdgeCase {
    const char* name;
    int playerColumn, playerRow;
    int boxColumn, boxRow; // -1: no box
    PBoxDirection direction;
    int decoyColumn, decoyRow; // a floor cell a wrapped index would land on
};

class MapEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(MapEdge, CellsBeyondTheMapAreWalls)
{
    const EdgeCase& c = GetParam();
    PBoxGame g{};
    g.level = 2;
    g.tickCount = 2;
    g.state = STATE_RUNNING;
    g.playerColumn = c.playerColumn;
    g.playerRow = c.playerRow;
    g.cells[c.playerRow][c.playerColumn] = CELL_FLOOR;
    if (c.boxColumn >= 0)
        g.cells[c.boxRow][c.boxColumn] = CELL_BOX;
    g.cells[c.decoyRow][c.decoyColumn] = CELL_FLOOR;
    g.cells[7][7] = CELL_BOX; // so that the completion test finds the level unfinished
    const PBoxGame start = g;
    tryMove(g, c.direction);
    EXPECT_TRUE(sameRecord(g, start));
    handleCommand(g, c.direction == DIR_UP ? CMD_UP : c.direction == DIR_DOWN ? CMD_DOWN
                     : c.direction == DIR_LEFT ? CMD_LEFT : CMD_RIGHT);
    EXPECT_EQ(g.playerColumn, c.playerColumn);
    EXPECT_EQ(g.playerRow, c.playerRow);
    EXPECT_EQ(g.level, 2);
    EXPECT_EQ(g.tickCount, 2);
    EXPECT_EQ(g.state, STATE_RUNNING);
    EXPECT_EQ(g.cells[c.decoyRow][c.decoyColumn], CELL_FLOOR);
}

const EdgeCase EDGE_CASES[] = {
    {"WalkRightOffTheMap", 14, 5, -1, -1, DIR_RIGHT, 0, 6},
    {"PushRightOffTheMap", 13, 5, 14, 5, DIR_RIGHT, 0, 6},
    {"WalkLeftOffTheMap", 0, 5, -1, -1, DIR_LEFT, 14, 4},
    {"PushLeftOffTheMap", 1, 5, 0, 5, DIR_LEFT, 14, 4},
    {"WalkUpOffTheMap", 0, 0, -1, -1, DIR_UP, 1, 1},
    {"PushUpOffTheMap", 0, 1, 0, 0, DIR_UP, 1, 1},
    {"PushDownOffTheMap", 0, 13, 0, 14, DIR_DOWN, 1, 1},
    {"WalkDownOffTheMap", 3, 14, -1, -1, DIR_DOWN, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Safety, MapEdge, ::testing::ValuesIn(EDGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CellAt, ReadsTheMapInsideAndWallsBeyond)
{
    PBoxGame g{};
    g.cells[0][14] = CELL_TARGET;
    g.cells[14][0] = CELL_BOX;
    EXPECT_EQ(cellAt(g, 14, 0), CELL_TARGET);
    EXPECT_EQ(cellAt(g, 0, 14), CELL_BOX);
    EXPECT_EQ(cellAt(g, 3, 3), CELL_OUTSIDE);
    for (auto [c, r] : {std::pair{-1, 0}, {15, 0}, {0, -1}, {0, 15}, {-100, 7}, {7, 1000}})
        EXPECT_EQ(cellAt(g, c, r), CELL_WALL) << c << "," << r;
}

} // namespace
