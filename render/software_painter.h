// The five drawing primitives straight into a Picture, with the same pixels as the Qt painter adapter.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/painter.h"
#include "common/picture.h"
#include "render/tables.h"

// Draws into `picture`, clipped to it; nothing allocates. What it draws:
// - fillRect covers x .. x+w-1, y .. y+h-1; drawRect outlines exactly that box (a box one pixel
//   thin is a line); a box with w <= 0 or h <= 0 draws nothing.
// - drawEllipse: the outline stays inside its box. Sizes in the ellipse table (every circle 2 .. 32
//   pixels across) are Qt's outline; a box one pixel thin is a line; other sizes get our own
//   outline (see ellipseOutlineRow in render/ellipses.h).
// - drawText: left-aligned at the box's top-left corner in the program's font, as laid out by
//   render/font.h (characters outside printable ASCII draw as '?'). The text is clipped to the box
//   only when its laid-out line is wider or taller than the box.
class SoftwarePainter : public Painter {
public:
    explicit SoftwarePainter(Picture& picture) : picture_(picture) {}
    void setPen(Rgb colour) override;
    void drawRect(int x, int y, int w, int h) override;
    void fillRect(int x, int y, int w, int h, Rgb colour) override;
    void drawEllipse(int x, int y, int w, int h) override;
    void drawText(int x, int y, int w, int h, std::string_view utf8) override;

    // A rectangle of the picture, left/top inclusive, right/bottom exclusive.
    struct Area {
        int left, top, right, bottom;
    };

private:
    void fill(const Area& area, uint32_t value);
    // Writes runs in the pen colour with the box's top-left corner at (x, y), only inside `clip`.
    void drawRuns(const TableRun* runs, int count, int64_t x, int64_t y, const Area& clip);
    // The same for runs known to lie inside the picture, with the box's top-left corner at pixel
    // index `origin` (y * width + x).
    void drawRunsInside(const PlacedRun* runs, int count, int64_t origin);

    Picture& picture_;
    uint32_t pen_ = pixelOf(RGB_BLACK);
};
