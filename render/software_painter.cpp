// Software painter: fills, outlines, table-driven ellipses and texts written into the picture's pixels.
#include "render/software_painter.h"

#include <algorithm>

#include "render/ellipses.h"
#include "render/font.h"

namespace {

using Area = SoftwarePainter::Area;

// The part of the box (x, y, w, h) inside the picture; empty (left >= right) when none is.
Area visiblePart(int64_t x, int64_t y, int64_t w, int64_t h)
{
    return Area{int(std::clamp<int64_t>(x, 0, Picture::width)), int(std::clamp<int64_t>(y, 0, Picture::height)),
                int(std::clamp<int64_t>(x + w, 0, Picture::width)), int(std::clamp<int64_t>(y + h, 0, Picture::height))};
}

bool isEmpty(const Area& a)
{
    return a.left >= a.right || a.top >= a.bottom;
}

// A glyph's pixels never start further left of its pen position than this (the font tables' tests check it).
constexpr int64_t GLYPH_LEFT_REACH = 16;

} // namespace

void SoftwarePainter::setPen(Rgb colour)
{
    pen_ = pixelOf(colour);
}

void SoftwarePainter::fill(const Area& a, uint32_t value)
{
    for (int row = a.top; row < a.bottom; ++row)
        std::fill(picture_.row(row) + a.left, picture_.row(row) + a.right, value);
}

void SoftwarePainter::fillRect(int x, int y, int w, int h, Rgb colour)
{
    if (w <= 0 || h <= 0)
        return;
    fill(visiblePart(x, y, w, h), pixelOf(colour));
}

void SoftwarePainter::drawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    if (w == 1 || h == 1) {
        fill(visiblePart(x, y, w, h), pen_);
        return;
    }
    const int64_t right = int64_t(x) + w - 1, bottom = int64_t(y) + h - 1;
    fill(visiblePart(x, y, w, 1), pen_);
    fill(visiblePart(x, bottom, w, 1), pen_);
    fill(visiblePart(x, int64_t(y) + 1, 1, h - 2), pen_);
    fill(visiblePart(right, int64_t(y) + 1, 1, h - 2), pen_);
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
            std::fill(picture_.row(int(row)) + begin, picture_.row(int(row)) + end, pen_);
    }
}

void SoftwarePainter::drawEllipse(int x, int y, int w, int h)
{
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
        drawRuns(t.runs + e->firstRun, e->runCount, x, y, visible);
        return;
    }
    for (int row = visible.top; row < visible.bottom; ++row) {
        const OutlineRow outline = ellipseOutlineRow(w, h, int64_t(row) - y);
        for (int i = 0; i < outline.count; ++i) {
            const int64_t begin = std::max<int64_t>(x + outline.begin[i], visible.left);
            const int64_t end = std::min<int64_t>(x + outline.end[i], visible.right);
            if (begin < end)
                std::fill(picture_.row(row) + begin, picture_.row(row) + end, pen_);
        }
    }
}

void SoftwarePainter::drawText(int x, int y, int w, int h, std::string_view utf8)
{
    if (w <= 0 || h <= 0)
        return;
    // Like QPainter: a text is clipped to its box only when its laid-out line does not fit in it.
    const bool fits = laidOutWidth(utf8) <= w && lineHeight() <= h;
    const Area clip = fits ? Area{0, 0, Picture::width, Picture::height} : visiblePart(x, y, w, h);
    if (isEmpty(clip))
        return;
    const FontTables& t = fontTables();
    GlyphCursor cursor(utf8);
    PlacedGlyph glyph;
    while (cursor.next(glyph)) {
        const int64_t penX = x + glyph.x;
        // Pens only move right: once a glyph starts past the clip, so do all after it.
        if (penX - GLYPH_LEFT_REACH >= clip.right)
            break;
        const GlyphEntry& g = t.glyphs[glyph.glyph];
        drawRuns(t.runs + g.firstRun, g.runCount, penX, y, clip);
    }
}
