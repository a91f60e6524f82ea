// Software painter: fills, outlines and table-driven ellipses written into the picture's pixels (texts: software_painter_text.cpp).
#include "render/software_painter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "render/ellipses.h"
#include "render/pixel_fills.h"

namespace {

using namespace pixel_fills;

using Area = SoftwarePainter::Area;

// The part of the box (x, y, w, h) inside the picture; empty (left >= right) when none is.
Area visiblePart(int64_t x, int64_t y, int64_t w, int64_t h)
{
    // Most boxes lie wholly inside (w and h are positive here or the box is dropped anyway).
    if (x >= 0 && y >= 0 && x + w <= Picture::width && y + h <= Picture::height)
        return Area{int(x), int(y), int(x + w), int(y + h)};
    return Area{int(std::clamp<int64_t>(x, 0, Picture::width)), int(std::clamp<int64_t>(y, 0, Picture::height)),
                int(std::clamp<int64_t>(x + w, 0, Picture::width)), int(std::clamp<int64_t>(y + h, 0, Picture::height))};
}

bool isEmpty(const Area& a)
{
    return a.left >= a.right || a.top >= a.bottom;
}


} // namespace

SoftwarePainter::Area SoftwarePainter::visiblePartOf(int64_t x, int64_t y, int64_t w, int64_t h)
{
    return visiblePart(x, y, w, h);
}

void SoftwarePainter::setPen(Rgb colour)
{
    pen_ = pixelOf(colour);
    penColour_ = colour;
}

void SoftwarePainter::fill(const Area& a, uint32_t value)
{
    const int top = a.top, bottom = a.bottom, left = a.left, width = a.right - a.left;
    if (width <= 0 || top >= bottom)
        return;
    if (width == Picture::width) {
        // Whole rows lie one after another: one fill.
        fillPixels(picture_.row(top), int64_t(bottom - top) * Picture::width, value);
        return;
    }
    uint32_t* line = picture_.row(top) + left;
    if (width == 1) {
        // Outline sides and one-pixel text runs, four rows a turn.
        int row = top;
        for (; row + 4 <= bottom; row += 4, line += 4 * Picture::width) {
            line[0] = value;
            line[Picture::width] = value;
            line[2 * Picture::width] = value;
            line[3 * Picture::width] = value;
        }
        for (; row < bottom; ++row, line += Picture::width)
            *line = value;
        return;
    }
    if (width >= 4 && width <= 16) {
        fillNarrowRows(line, bottom - top, width, value);
        return;
    }
    for (int row = top; row < bottom; ++row, line += Picture::width)
        fillPixels(line, width, value);
}

bool SoftwarePainter::holdable(int x, int y, int w, int h) const
{
    return joinFramedCells_ && heldInVain_ < GIVE_UP_HOLDING && w >= 6 && w <= 16 && h >= 3 && x >= 0 && y >= 0 && x <= Picture::width - w &&
           y <= Picture::height - h;
}

void SoftwarePainter::writeHeld()
{
    holding_ = false;
    ++heldInVain_;
    const HeldBox& b = held_;
    if (b.outlined)
        outline(b.x, b.y, b.w, b.h, b.border);
    else
        fill(Area{b.x, b.y, b.x + b.w, b.y + b.h}, b.border);
}

void SoftwarePainter::finish()
{
    if (holding_)
        writeHeld();
}

void SoftwarePainter::fillRect(int x, int y, int w, int h, Rgb colour)
{
    if (holding_) {
        const HeldBox& b = held_;
        if (x == b.x + 1 && y == b.y + 1 && w == b.w - 2 && h == b.h - 2) {
            holding_ = false;
            heldInVain_ = 0;
            writeFramedBox(picture_.row(b.y) + b.x, b.h, b.w, b.border, pixelOf(colour));
            return;
        }
        writeHeld();
    }
    if (w <= 0 || h <= 0)
        return;
    const uint32_t value = pixelOf(colour);
    if (x >= 0 && y >= 0 && x <= Picture::width - w && y <= Picture::height - h) {
        // Wholly inside (cells, blocks, strips): no clamping, a cell's width straight to its stores.
        if (holdable(x, y, w, h)) {
            held_ = {x, y, w, h, value, false};
            holding_ = true;
            return;
        }
        if (w >= 4 && w <= 16 && w != Picture::width) {
            fillNarrowRows(picture_.row(y) + x, h, w, value);
            return;
        }
        fill(Area{x, y, x + w, y + h}, value);
        return;
    }
    fill(visiblePart(x, y, w, h), value);
}

void SoftwarePainter::drawRect(int x, int y, int w, int h)
{
    if (holding_)
        writeHeld();
    if (w <= 0 || h <= 0)
        return;
    if (holdable(x, y, w, h)) {
        held_ = {x, y, w, h, pen_, true};
        holding_ = true;
        return;
    }
    outline(x, y, w, h, pen_);
}

void SoftwarePainter::outline(int x, int y, int w, int h, uint32_t pen)
{
    if (w == 1 || h == 1) {
        fill(visiblePart(x, y, w, h), pen);
        return;
    }
    const int64_t right = int64_t(x) + w - 1, bottom = int64_t(y) + h - 1;
    if (x >= 0 && y >= 0 && right < Picture::width && bottom < Picture::height) {
        // Wholly inside (most outlines): the top and bottom rows, then both sides in one pass.
        fill(Area{x, y, int(right) + 1, y + 1}, pen);
        fill(Area{x, int(bottom), int(right) + 1, int(bottom) + 1}, pen);
        uint32_t* line = picture_.row(y + 1) + x;
        for (int row = 1; row < h - 1; ++row, line += Picture::width) {
            line[0] = pen;
            line[w - 1] = pen;
        }
        return;
    }
    fill(visiblePart(x, y, w, 1), pen);
    fill(visiblePart(x, bottom, w, 1), pen);
    fill(visiblePart(x, int64_t(y) + 1, 1, h - 2), pen);
    fill(visiblePart(right, int64_t(y) + 1, 1, h - 2), pen);
}

void SoftwarePainter::drawRuns(const TableRun* runs, int count, int64_t x, int64_t y, const Area& clip)
{
    for (int i = 0; i < count; ++i) {
        const TableRun& run = runs[i];
        const int64_t row = y + run.row;
        if (row < clip.top || row >= clip.bottom)
            continue;
        const int64_t begin = std::max<int64_t>(x + run.begin, clip.left);
        const int64_t end = std::min<int64_t>(x + run.end, clip.right);
        if (begin < end)
            fillPixels(picture_.row(int(row)) + begin, end - begin, pen_);
    }
}

void SoftwarePainter::drawRunsInside(const PlacedRuns& placed, int firstRun, int runCount, int64_t origin)
{
    // In locals: a store into the picture could otherwise be the pen or the picture's address.
    // The origin itself may lie before the picture (a text's box above its first row): only
    // origin + offset, inside the picture, is ever an address.
    uint32_t* const pixels = picture_.pixels;
    const uint32_t pen = pen_;
    const int16_t* pixel = placed.pixels + placed.pixelStart[firstRun];
    const int16_t* const pixelEnd = placed.pixels + placed.pixelStart[firstRun + runCount];
    for (; pixelEnd - pixel >= 4; pixel += 4) {
        pixels[origin + pixel[0]] = pen;
        pixels[origin + pixel[1]] = pen;
        pixels[origin + pixel[2]] = pen;
        pixels[origin + pixel[3]] = pen;
    }
    for (; pixel < pixelEnd; ++pixel)
        pixels[origin + *pixel] = pen;
    const PlacedRun* run = placed.wide + placed.wideStart[firstRun];
    const PlacedRun* const runEnd = placed.wide + placed.wideStart[firstRun + runCount];
    using FourPixels = uint32_t __attribute__((vector_size(16)));
    const FourPixels four = {pen, pen, pen, pen};
    for (; run < runEnd; ++run) {
        uint32_t* line = pixels + (origin + run->offset);
        const int width = run->width;
        // Four to eight pixels (most wide runs of a glyph): two four-pixel stores, overlapping.
        if (width <= 8) {
            std::memcpy(line, &four, sizeof four);
            std::memcpy(line + width - 4, &four, sizeof four);
            continue;
        }
        fillPixels(line, width, pen);
    }
}

void SoftwarePainter::drawEllipse(int x, int y, int w, int h)
{
    if (holding_)
        writeHeld();
    if (w <= 0 || h <= 0)
        return;
    const Area visible = visiblePart(x, y, w, h);
    if (w == 1 || h == 1) {
        fill(visible, pen_);
        return;
    }
    if (isEmpty(visible))
        return;
    if (const EllipseEntry* e = tableEllipse(w, h)) {
        const EllipseTables& t = ellipseTables();
        // A table outline stays inside its box: when the whole box shows, nothing needs clipping.
        if (visible.left == x && visible.top == y && visible.right - x == w && visible.bottom - y == h)
            drawRunsInside(t.placedRuns, e->firstRun, e->runCount, int64_t(y) * Picture::width + x);
        else
            drawRuns(t.runs + e->firstRun, e->runCount, x, y, visible);
        return;
    }
    for (int row = visible.top; row < visible.bottom; ++row) {
        const OutlineRow outline = ellipseOutlineRow(w, h, int64_t(row) - y);
        for (int i = 0; i < outline.count; ++i) {
            const int64_t begin = std::max<int64_t>(x + outline.begin[i], visible.left);
            const int64_t end = std::min<int64_t>(x + outline.end[i], visible.right);
            if (begin < end)
                fillPixels(picture_.row(row) + begin, end - begin, pen_);
        }
    }
}
