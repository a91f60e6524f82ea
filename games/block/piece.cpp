// The shape table and the piece operations: fill, copy, collision test, rotation and moves.
#include "games/block/piece.h"

namespace block {

// Each pattern turns in place inside its box; shapes 0 and 1 turn clockwise with the
// index, shape 6 (the mirror of shape 0) counter-clockwise, 3, 4 and 5 alternate.
const int32_t blockShapes[SHAPE_COUNT][ROTATION_COUNT][BOX_SIZE][BOX_SIZE] = {
    // 0: L
    {
        {{0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}},
        {{0, 0, 0, 0}, {1, 1, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}},
        {{1, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}},
        {{0, 0, 1, 0}, {1, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    },
    // 1: T
    {
        {{0, 0, 1, 0}, {0, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 0, 1, 0}, {0, 0, 1, 1}, {0, 0, 1, 0}, {0, 0, 0, 0}},
        {{0, 0, 0, 0}, {0, 1, 1, 1}, {0, 0, 1, 0}, {0, 0, 0, 0}},
        {{0, 0, 1, 0}, {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}},
    },
    // 2: O
    {
        {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    },
    // 3: S
    {
        {{0, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}},
        {{0, 0, 1, 1}, {0, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}},
        {{0, 0, 1, 1}, {0, 1, 1, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    },
    // 4: I
    {
        {{0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}},
        {{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}},
        {{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    },
    // 5: Z
    {
        {{0, 0, 1, 0}, {0, 1, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}},
        {{0, 1, 1, 0}, {0, 0, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 0, 1, 0}, {0, 1, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}},
        {{0, 1, 1, 0}, {0, 0, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    },
    // 6: J
    {
        {{0, 0, 1, 0}, {0, 0, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}},
        {{0, 0, 0, 0}, {0, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}},
        {{0, 0, 1, 1}, {0, 0, 1, 0}, {0, 0, 1, 0}, {0, 0, 0, 0}},
        {{0, 1, 0, 0}, {0, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    },
};

static bool insideWell(int column, int row)
{
    return column >= 0 && column < WELL_COLUMNS && row >= 0 && row < WELL_ROWS;
}

// Writes the table's pattern for the piece's shape and rotation into the filled values only.
static void applyPattern(BlockPiece& piece)
{
    const auto& pattern = blockShapes[piece.shape][piece.rotation];
    for (int i = 0; i < BOX_SIZE; ++i)
        for (int j = 0; j < BOX_SIZE; ++j)
            piece.cells[pieceCellIndex(i, j)].filled = pattern[j][i];
}

void fillPiece(BlockPiece& piece)
{
    for (int i = 0; i < BOX_SIZE; ++i)
        for (int j = 0; j < BOX_SIZE; ++j) {
            BlockCell& cell = piece.cells[pieceCellIndex(i, j)];
            cell.column = SPAWN_COLUMN + i;
            cell.row = SPAWN_ROW + j;
        }
    applyPattern(piece);
}

void copyPiece(BlockPiece& target, const BlockPiece& source)
{
    target.shape = source.shape;
    target.rotation = source.rotation;
    for (int k = 0; k < PIECE_CELLS; ++k)
        target.cells[k] = source.cells[k];
}

// True if some filled cell, shifted by (dColumn, dRow), lies on an occupied well cell.
static bool collidesShifted(const BlockPiece& piece, const BlockWell& well, int dColumn, int dRow)
{
    for (const BlockCell& cell : piece.cells) {
        if (cell.filled != 1)
            continue;
        const int column = cell.column + dColumn;
        const int row = cell.row + dRow;
        if (insideWell(column, row) && well[column][row].filled == 1)
            return true;
    }
    return false;
}

bool pieceCollides(const BlockPiece& piece, const BlockWell& well)
{
    return collidesShifted(piece, well, 0, 0);
}

// True if some filled cell satisfies the predicate on its position.
template <class Predicate> static bool anyFilledCell(const BlockPiece& piece, Predicate outside)
{
    for (const BlockCell& cell : piece.cells)
        if (cell.filled == 1 && outside(cell.column, cell.row))
            return true;
    return false;
}

void rotatePiece(BlockPiece& piece, const BlockWell& well)
{
    BlockPiece trial = piece;
    trial.rotation = (piece.rotation + 1) % ROTATION_COUNT;
    applyPattern(trial);
    const bool outOfBounds =
        anyFilledCell(trial, [](int column, int row) { return row > WELL_ROWS - 1 || column < 0 || column > WELL_COLUMNS - 1; });
    if (outOfBounds || pieceCollides(trial, well))
        return;
    copyPiece(piece, trial);
}

static void shiftCells(BlockPiece& piece, int dColumn, int dRow)
{
    for (BlockCell& cell : piece.cells) {
        cell.column += dColumn;
        cell.row += dRow;
    }
}

void movePiece(BlockPiece& piece, const BlockWell& well, BlockMove code)
{
    piece.landed = 0;
    piece.blockedDown = 0;
    piece.blockedLeft = 0;
    piece.blockedRight = 0;
    if (anyFilledCell(piece, [](int, int row) { return row > WELL_ROWS - 2; }) || collidesShifted(piece, well, 0, 1))
        piece.blockedDown = 1;
    if (anyFilledCell(piece, [](int column, int) { return column < 1; }) || collidesShifted(piece, well, -1, 0))
        piece.blockedLeft = 1;
    if (anyFilledCell(piece, [](int column, int) { return column > WELL_COLUMNS - 2; }) || collidesShifted(piece, well, 1, 0))
        piece.blockedRight = 1;

    switch (code) {
    case MOVE_DOWN:
        if (piece.blockedDown)
            piece.landed = 1;
        else
            shiftCells(piece, 0, 1);
        break;
    case MOVE_LEFT:
        if (!piece.blockedLeft)
            shiftCells(piece, -1, 0);
        break;
    case MOVE_RIGHT:
        if (!piece.blockedRight)
            shiftCells(piece, 1, 0);
        break;
    default:
        break;
    }
}

} // namespace block
