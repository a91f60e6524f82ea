// Piece operations: spawn position, copying, collision, blocked flags and moves, rotation fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/unit/block/block_test_support.h"

namespace {

using blocktest::EmptyWell;
using blocktest::filledCells;
using blocktest::leftColumnOfBox;
using blocktest::pieceAt;
using blocktest::topRowOfBox;
using Positions = std::vector<std::pair<int, int>>;  // (column, row)

Positions sorted(Positions p)
{
    std::sort(p.begin(), p.end());
    return p;
}

bool samePiece(const BlockPiece& a, const BlockPiece& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct SpawnCase {
    int shape;
    int rotation;
    Positions filled;  // (column, row)
};

class FillPieceAtSpawn : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(FillPieceAtSpawn, PlacesTheTablePatternInColumnsFourToSeven)
{
    const SpawnCase c = GetParam();
    BlockPiece p{};
    p.shape = c.shape;
    p.rotation = c.rotation;
    p.landed = 1;
    p.blockedLeft = 1;
    fillPiece(p);
    EXPECT_EQ(sorted(filledCells(p)), sorted(c.filled));
    for (int i = 0; i < BOX_SIZE; ++i)
        for (int j = 0; j < BOX_SIZE; ++j) {
            EXPECT_EQ(p.cells[4 * i + j].column, 4 + i);
            EXPECT_EQ(p.cells[4 * i + j].row, j);
        }
    EXPECT_EQ(p.landed, 1) << "flags are left as they are";
    EXPECT_EQ(p.blockedLeft, 1);
    EXPECT_EQ(p.blockedDown, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ListedShapes, FillPieceAtSpawn,
    ::testing::Values(SpawnCase{4, 0, {{5, 0}, {5, 1}, {5, 2}, {5, 3}}},
                      SpawnCase{2, 0, {{5, 0}, {6, 0}, {5, 1}, {6, 1}}},
                      SpawnCase{2, 3, {{5, 0}, {6, 0}, {5, 1}, {6, 1}}},
                      SpawnCase{1, 0, {{6, 0}, {5, 1}, {6, 1}, {7, 1}}},
                      SpawnCase{6, 3, {{5, 0}, {5, 1}, {6, 1}, {7, 1}}},
                      SpawnCase{0, 0, {{5, 0}, {5, 1}, {5, 2}, {6, 2}}}));

TEST(CopyPiece, CopiesShapeRotationAndCellsButNotTheFlags)
{
    BlockPiece source = pieceAt(3, 1, 2, 9);
    source.landed = 1;
    source.blockedRight = 1;
    BlockPiece target = pieceAt(0, 0, 4, 0);
    target.blockedDown = 1;
    copyPiece(target, source);
    EXPECT_EQ(target.shape, 3);
    EXPECT_EQ(target.rotation, 1);
    EXPECT_EQ(filledCells(target), filledCells(source));
    EXPECT_EQ(target.cells[0].column, 2);
    EXPECT_EQ(target.cells[0].row, 9);
    EXPECT_EQ(target.landed, 0);
    EXPECT_EQ(target.blockedRight, 0);
    EXPECT_EQ(target.blockedDown, 1);
}

TEST(PieceCollides, OnlyFilledCellsOnOccupiedWellCellsCount)
{
    EmptyWell w;
    const BlockPiece bar = pieceAt(4, 0, 4, 5);  // column 5, rows 5 to 8
    EXPECT_FALSE(pieceCollides(bar, w.cells));
    w.cells[4][6].filled = 1;  // under an empty cell of the box
    EXPECT_FALSE(pieceCollides(bar, w.cells));
    w.cells[5][8].filled = 1;
    EXPECT_TRUE(pieceCollides(bar, w.cells));
    // A bar reaching below the floor is not looked up there.
    EmptyWell clean;
    EXPECT_FALSE(pieceCollides(pieceAt(4, 0, 4, 17), clean.cells));
}

struct MoveCase {
    const char* name;
    int shape, rotation, boxColumn, boxRow;
    Positions blocks;  // occupied well cells
    BlockMove code;
    int blockedDown, blockedLeft, blockedRight, landed;
    int columnShift, rowShift;
};

class MovePieceFlags : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MovePieceFlags, RefreshesAllThreeFlagsThenMovesUnlessBlocked)
{
    const MoveCase c = GetParam();
    EmptyWell w;
    for (auto [col, row] : c.blocks)
        w.cells[col][row].filled = 1;
    BlockPiece p = pieceAt(c.shape, c.rotation, c.boxColumn, c.boxRow);
    // Stale flags from an earlier call must not survive.
    p.landed = p.blockedDown = p.blockedLeft = p.blockedRight = 1;
    const BlockPiece before = p;
    movePiece(p, w.cells, c.code);
    EXPECT_EQ(p.blockedDown, c.blockedDown);
    EXPECT_EQ(p.blockedLeft, c.blockedLeft);
    EXPECT_EQ(p.blockedRight, c.blockedRight);
    EXPECT_EQ(p.landed, c.landed);
    for (int k = 0; k < PIECE_CELLS; ++k) {
        EXPECT_EQ(p.cells[k].column, before.cells[k].column + c.columnShift) << k;
        EXPECT_EQ(p.cells[k].row, before.cells[k].row + c.rowShift) << k;
        EXPECT_EQ(p.cells[k].filled, before.cells[k].filled) << k;
    }
}

// L rotation 0 with its box at (4, 5) fills (5,5), (5,6), (5,7) and (6,7).
INSTANTIATE_TEST_SUITE_P(
    Cases, MovePieceFlags,
    ::testing::Values(
        MoveCase{"FreeDown", 0, 0, 4, 5, {}, MOVE_DOWN, 0, 0, 0, 0, 0, 1},
        MoveCase{"FreeLeft", 0, 0, 4, 5, {}, MOVE_LEFT, 0, 0, 0, 0, -1, 0},
        MoveCase{"FreeRight", 0, 0, 4, 5, {}, MOVE_RIGHT, 0, 0, 0, 0, 1, 0},
        MoveCase{"RotateCodeOnlyRefreshes", 0, 0, 4, 5, {}, MOVE_ROTATE, 0, 0, 0, 0, 0, 0},
        MoveCase{"NoneCodeOnlyRefreshes", 0, 0, 4, 5, {}, MOVE_NONE, 0, 0, 0, 0, 0, 0},
        MoveCase{"OnFloorLands", 4, 0, 4, 16, {}, MOVE_DOWN, 1, 0, 0, 1, 0, 0},
        MoveCase{"OnFloorSideMoveStillBlockedDown", 4, 0, 4, 16, {}, MOVE_LEFT, 1, 0, 0, 0, -1, 0},
        MoveCase{"LeftWallRefusesLeft", 4, 0, -1, 5, {}, MOVE_LEFT, 0, 1, 0, 0, 0, 0},
        MoveCase{"LeftWallAllowsRight", 4, 0, -1, 5, {}, MOVE_RIGHT, 0, 1, 0, 0, 1, 0},
        MoveCase{"RightWallRefusesRight", 4, 0, 10, 5, {}, MOVE_RIGHT, 0, 0, 1, 0, 0, 0},
        MoveCase{"RightWallFlagOnDownMove", 4, 0, 10, 5, {}, MOVE_DOWN, 0, 0, 1, 0, 0, 1},
        MoveCase{"BlockBesideOneCellLeft", 0, 0, 4, 5, {{4, 6}}, MOVE_LEFT, 0, 1, 0, 0, 0, 0},
        MoveCase{"BlockBesideOneCellRight", 0, 0, 4, 5, {{7, 7}}, MOVE_RIGHT, 0, 0, 1, 0, 0, 0},
        MoveCase{"BlockInsideEmptyBoxCellRight", 0, 0, 4, 5, {{6, 6}}, MOVE_RIGHT, 0, 0, 1, 0, 0, 0},
        MoveCase{"BlockUnderFootLands", 0, 0, 4, 5, {{6, 8}}, MOVE_DOWN, 1, 0, 0, 1, 0, 0},
        MoveCase{"DiagonalBlocksBlockNothing", 0, 0, 4, 5, {{4, 8}, {7, 8}, {4, 4}, {6, 4}}, MOVE_DOWN, 0, 0, 0, 0, 0,
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Rotation outcomes read off the pictures: '+' the turn from that rotation fits, '-' refused.
struct WallCase {
    const char* name;
    BlockMove push;            // moved this way until blocked before the turn
    const char* outcome[SHAPE_COUNT];
};

const WallCase wallCases[] = {
    {"LeftWall", MOVE_LEFT, {"-+++", "+-++", "++++", "++++", "-+-+", "++++", "++-+"}},
    {"RightWall", MOVE_RIGHT, {"++-+", "+++-", "++++", "-+-+", "-+-+", "-+-+", "-+++"}},
    {"Floor", MOVE_DOWN, {"+++-", "-+++", "++++", "+-+-", "+-+-", "+-+-", "+++-"}},
};

TEST(RotatePiece, EveryShapeAgainstBothWallsAndTheFloor)
{
    for (const WallCase& wc : wallCases)
        for (int s = 0; s < SHAPE_COUNT; ++s)
            for (int r = 0; r < ROTATION_COUNT; ++r) {
                EmptyWell w;
                BlockPiece p = pieceAt(s, r, 4, 6);
                for (int step = 0; step < WELL_ROWS; ++step)
                    movePiece(p, w.cells, wc.push);
                const bool againstIt = wc.push == MOVE_DOWN ? p.blockedDown : wc.push == MOVE_LEFT ? p.blockedLeft
                                                                                                   : p.blockedRight;
                ASSERT_TRUE(againstIt) << wc.name << " shape " << s << " rotation " << r;
                const BlockPiece before = p;
                rotatePiece(p, w.cells);
                const bool fits = wc.outcome[s][r] == '+';
                const std::string where = std::string(wc.name) + " shape " + std::to_string(s) + " rotation " +
                                          std::to_string(r);
                if (!fits) {
                    EXPECT_TRUE(samePiece(p, before)) << where;
                    continue;
                }
                EXPECT_EQ(p.rotation, (r + 1) % ROTATION_COUNT) << where;
                EXPECT_EQ(leftColumnOfBox(p), leftColumnOfBox(before)) << where << ": the box never moves";
                EXPECT_EQ(topRowOfBox(p), topRowOfBox(before)) << where;
                EXPECT_EQ(filledCells(p),
                          filledCells(pieceAt(s, (r + 1) % 4, leftColumnOfBox(before), topRowOfBox(before))))
                    << where;
            }
}

TEST(RotatePiece, ABlockUnderANewCellRefusesButBlocksElsewhereInTheBoxDoNot)
{
    const int boxColumn = 4, boxRow = 6;
    for (int s = 0; s < SHAPE_COUNT; ++s)
        for (int r = 0; r < ROTATION_COUNT; ++r) {
            const int nextRotation = (r + 1) % ROTATION_COUNT;
            EmptyWell freeCellsBlocked;
            std::vector<std::pair<int, int>> newOnly;
            for (int i = 0; i < BOX_SIZE; ++i)
                for (int j = 0; j < BOX_SIZE; ++j) {
                    const bool inOld = blockShapes[s][r][j][i] == 1;
                    const bool inNew = blockShapes[s][nextRotation][j][i] == 1;
                    if (!inOld && !inNew)
                        freeCellsBlocked.cells[boxColumn + i][boxRow + j].filled = 1;
                    if (inNew && !inOld)
                        newOnly.emplace_back(boxColumn + i, boxRow + j);
                }
            BlockPiece p = pieceAt(s, r, boxColumn, boxRow);
            rotatePiece(p, freeCellsBlocked.cells);
            EXPECT_EQ(p.rotation, nextRotation) << "shape " << s << " rotation " << r;

            // The square's turn needs no new cell, so nothing beside it can refuse it.
            EXPECT_EQ(newOnly.empty(), s == 2) << "shape " << s << " rotation " << r;
            for (auto [col, row] : newOnly) {
                EmptyWell w;
                w.cells[col][row].filled = 1;
                BlockPiece q = pieceAt(s, r, boxColumn, boxRow);
                const BlockPiece before = q;
                rotatePiece(q, w.cells);
                EXPECT_TRUE(samePiece(q, before)) << "shape " << s << " rotation " << r << " block " << col << ","
                                                  << row;
            }
        }
}

TEST(RotatePiece, UprightBarTurnsOnlyInColumnsOneToNine)
{
    EmptyWell w;
    for (int column = 0; column < WELL_COLUMNS; ++column) {
        BlockPiece bar = pieceAt(4, 0, column - 1, 8);
        rotatePiece(bar, w.cells);
        EXPECT_EQ(bar.rotation, column >= 1 && column <= 9 ? 1 : 0) << "bar in column " << column;
    }
}

TEST(RotatePiece, RefusedAttemptsDoNotAdvanceTheRotationIndex)
{
    EmptyWell w;
    BlockPiece bar = pieceAt(4, 0, 10, 8);  // standing in column 11
    for (int attempt = 0; attempt < 3; ++attempt) {
        rotatePiece(bar, w.cells);
        EXPECT_EQ(bar.rotation, 0);
    }
    movePiece(bar, w.cells, MOVE_LEFT);
    movePiece(bar, w.cells, MOVE_LEFT);  // column 9, box columns 8 to 11
    w.cells[10][9].filled = 1;           // second row of the box
    rotatePiece(bar, w.cells);
    EXPECT_EQ(bar.rotation, 0);
    w.cells[10][9].filled = 0;
    rotatePiece(bar, w.cells);
    EXPECT_EQ(bar.rotation, 1);
    EXPECT_EQ(sorted(filledCells(bar)), (Positions{{8, 9}, {9, 9}, {10, 9}, {11, 9}}));
}

TEST(RotatePiece, ATurnThatWouldReachRowTwentyIsRefused)
{
    EmptyWell w;
    BlockPiece bar = pieceAt(4, 1, 4, 17);  // lying in row 18, box rows 17 to 20
    const BlockPiece before = bar;
    rotatePiece(bar, w.cells);
    EXPECT_TRUE(samePiece(bar, before));
    BlockPiece higher = pieceAt(4, 1, 4, 16);  // box rows 16 to 19
    rotatePiece(higher, w.cells);
    EXPECT_EQ(higher.rotation, 2);
}

TEST(RotatePiece, LeavesTheFlagsAlone)
{
    EmptyWell w;
    BlockPiece p = pieceAt(2, 0, 4, 6);
    p.blockedDown = 1;
    p.landed = 1;
    rotatePiece(p, w.cells);
    EXPECT_EQ(p.rotation, 1);
    EXPECT_EQ(p.blockedDown, 1);
    EXPECT_EQ(p.landed, 1);
    EXPECT_EQ(sorted(filledCells(p)), (Positions{{5, 6}, {5, 7}, {6, 6}, {6, 7}}));
}

}  // namespace
