// Ellipse outlines inside their box: Qt's own outline from the generated table, or our row-by-row outline.
#pragma once

#include <cstdint>

#include "render/tables.h"

// Qt's outline of a box of w x h pixels when the table holds that size (every circle of 2 .. 32
// pixels across), null otherwise.
const EllipseEntry* tableEllipse(int w, int h);

// Up to two runs of one row's outline pixels, [begin[i], end[i]) relative to the box's left edge.
struct OutlineRow {
    int count = 0;
    int64_t begin[2] = {};
    int64_t end[2] = {};
};

// Our outline for sizes outside the table, one row at a time (so a huge box costs only the rows
// drawn). The ellipse has semi-axes (w - 1) / 2 and (h - 1) / 2 about the box's centre, measured
// between pixel centres; row j holds, on each side, the columns the curve crosses inside the row's
// band j - 1/2 .. j + 1/2 (rounded to the nearest column), mirrored about the centre, one run where
// the two sides meet. It stays inside the box, touches all four sides and is symmetric both ways.
// Rows outside 0 .. h - 1, and boxes under 2 x 2, have no outline.
OutlineRow ellipseOutlineRow(int64_t w, int64_t h, int64_t row);
