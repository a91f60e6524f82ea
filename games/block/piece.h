// Block pieces: the cell, well and piece types, the shape table and the five piece operations.
#pragma once

#include <cstdint>

namespace block {

constexpr int WELL_COLUMNS = 12;
constexpr int WELL_ROWS = 20;
constexpr int SHAPE_COUNT = 7;
constexpr int ROTATION_COUNT = 4;
constexpr int BOX_SIZE = 4;
constexpr int PIECE_CELLS = BOX_SIZE * BOX_SIZE;
// A new piece's box covers columns 4 to 7 and rows 0 to 3.
constexpr int SPAWN_COLUMN = 4;
constexpr int SPAWN_ROW = 0;

// One cell of a piece or of the well, at an absolute well position; filled is 0 or 1.
struct BlockCell {
    int32_t column;
    int32_t row;
    int32_t filled;
};

// The blocks at rest, indexed [column][row]; every cell carries its own column and row.
using BlockWell = BlockCell[WELL_COLUMNS][WELL_ROWS];

// A piece: its 4 x 4 box stored box column by box column (cell of box column i and
// box row j at index 4 * i + j), its place in the shape table and the flags of the last move.
struct BlockPiece {
    BlockCell cells[PIECE_CELLS];
    int32_t shape;
    int32_t rotation;
    int32_t landed;
    int32_t blockedDown;
    int32_t blockedLeft;
    int32_t blockedRight;
};

enum BlockMove : int32_t {
    MOVE_NONE = 0,
    MOVE_DOWN = 1,
    MOVE_LEFT = 2,
    MOVE_RIGHT = 3,
    MOVE_ROTATE = 4,
};

// The seven shapes in four rotations, indexed [shape][rotation][box row][box column], 0 or 1.
extern const int32_t blockShapes[SHAPE_COUNT][ROTATION_COUNT][BOX_SIZE][BOX_SIZE];

inline constexpr int pieceCellIndex(int boxColumn, int boxRow) { return BOX_SIZE * boxColumn + boxRow; }

// Sets the 16 cells from the table for the piece's shape and rotation, at the spawn position.
// The flags are left as they are.
void fillPiece(BlockPiece& piece);

// Copies shape, rotation and cells; the target's flags are left as they are.
void copyPiece(BlockPiece& target, const BlockPiece& source);

// True if a filled cell of the piece lies inside the well on an occupied well cell.
// Cells outside the well are not looked up.
bool pieceCollides(const BlockPiece& piece, const BlockWell& well);

// Turns the piece to its next rotation in place when the new pattern stays inside the
// well's sides and floor and meets no block; otherwise leaves it entirely unchanged.
void rotatePiece(BlockPiece& piece, const BlockWell& well);

// Refreshes landed and the three blocked flags for the current position, then moves the
// piece one row down (or sets landed), one column left or right, or not at all.
void movePiece(BlockPiece& piece, const BlockWell& well, BlockMove code);

} // namespace block
