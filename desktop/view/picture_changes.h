// Where a new frame differs from the picture on the screen: the rectangles to send, no more.
#pragma once

#include "common/picture.h"
#include "render/paint_record.h"

struct PictureRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// Changed rows closer than this join one rectangle: a few unchanged rows cost less to send again
// than one more rectangle.
constexpr int CHANGED_ROWS_GAP = 8;
constexpr int MAX_CHANGED_RECTS = 8;

struct PictureChanges {
    int count = 0;
    PictureRect rects[MAX_CHANGED_RECTS];
};

// Compares `next` with `shown`, copies what changed into `shown` (which then equals `next`) and
// returns the bounding rectangle of the changed pixels of each band of changed rows, top to
// bottom; past MAX_CHANGED_RECTS bands the last rectangle grows to take in the rest. None when
// nothing changed. Allocates nothing.
PictureChanges takeChanges(Picture& shown, const Picture& next);

// The rectangles that take in every span of `spans`, banded as takeChanges bands changed rows,
// without comparing a pixel: what a window sends when it shows the frame renderer's own picture.
PictureChanges changesWithin(const RowSpans& spans);

// The same where `shown` and `next` can differ only inside `candidates` (the frames' drawing
// calls tell where): only those pixels are compared.
PictureChanges takeChanges(Picture& shown, const Picture& next, const RowSpans& candidates);
