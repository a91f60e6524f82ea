// The eleven built-in PBox levels: 15 x 15 maps of cell codes and the player's start cell.
#pragma once

#include <cstdint>

namespace pbox {

constexpr int PBOX_SIZE = 15;
constexpr int PBOX_LEVEL_COUNT = 11;

enum PBoxCell : int32_t {
    CELL_OUTSIDE = 0,       // not drawn, cannot be entered
    CELL_WALL = 1,
    CELL_FLOOR = 2,
    CELL_BOX = 3,           // box on plain floor
    CELL_BOX_ON_TARGET = 4,
    CELL_TARGET = 5,        // empty target
};

// One level: map[row][column], row 0 at the top, column 0 at the left.
struct PBoxLevel {
    PBoxCell map[PBOX_SIZE][PBOX_SIZE];
    int32_t startColumn;
    int32_t startRow;
};

// Indexed directly by level number; entry 0 is all CELL_OUTSIDE with the start (0, 0) and is never played.
extern const PBoxLevel pboxLevels[PBOX_LEVEL_COUNT + 1];

// Read-only access to level n (1 to 11); any other number gives the empty entry 0.
const PBoxLevel& pboxLevel(int32_t n);

} // namespace pbox
