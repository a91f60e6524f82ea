// Software painter: fills, outlines, table-driven ellipses and texts written into the picture's pixels.
#include "render/software_painter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>

#include "render/ellipses.h"
#include "render/font.h"

namespace {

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

// Sets `count` pixels from `line` to `value`: four at a time for short stretches (cells, strips,
// text runs), the C library's wide-character fill for long ones.
inline void fillPixels(uint32_t* line, int64_t count, uint32_t value)
{
    if (count < 4) {
        for (int64_t i = 0; i < count; ++i)
            line[i] = value;
        return;
    }
    if (count >= 64) {
        static_assert(sizeof(wchar_t) == sizeof(uint32_t));
        std::wmemset(reinterpret_cast<wchar_t*>(line), wchar_t(value), size_t(count));
        return;
    }
    using FourPixels = uint32_t __attribute__((vector_size(16)));
    const FourPixels four = {value, value, value, value};
    int64_t i = 0;
    for (; i + 4 <= count; i += 4)
        std::memcpy(line + i, &four, sizeof four);
    if (i < count)
        std::memcpy(line + count - 4, &four, sizeof four);
}

// Fills `rows` rows of `width` pixels (4 to 16) from `line` with STORES four-pixel stores a row,
// the last one ending at the row's last pixel (it may overlap the one before).
template <int STORES> inline void fillNarrowRowsWith(uint32_t* line, int rows, int width, uint32_t value)
{
    using FourPixels = uint32_t __attribute__((vector_size(16)));
    const FourPixels four = {value, value, value, value};
    const int last = width - 4;
    const auto fillRow = [&](uint32_t* at) {
        std::memcpy(at, &four, sizeof four);
        if constexpr (STORES > 2)
            std::memcpy(at + 4, &four, sizeof four);
        if constexpr (STORES > 3)
            std::memcpy(at + 8, &four, sizeof four);
        if constexpr (STORES > 1)
            std::memcpy(at + last, &four, sizeof four);
    };
    // Two rows a turn: the loop's own count and test cost as much as a row's stores.
    int row = 0;
    for (; row + 2 <= rows; row += 2, line += 2 * Picture::width) {
        fillRow(line);
        fillRow(line + Picture::width);
    }
    if (row < rows)
        fillRow(line);
}

// Fills `rows` rows of `width` pixels (4 to 16) from `line`: the same four-pixel stores in every
// row, chosen once for the width, for the cells and blocks the screens draw hundreds of.
inline void fillNarrowRows(uint32_t* line, int rows, int width, uint32_t value)
{
    if (width > 12)
        fillNarrowRowsWith<4>(line, rows, width, value);
    else if (width > 8)
        fillNarrowRowsWith<3>(line, rows, width, value);
    else if (width > 4)
        fillNarrowRowsWith<2>(line, rows, width, value);
    else
        fillNarrowRowsWith<1>(line, rows, width, value);
}

// Writes a box of `width` (6 to 16) by `rows` (3 or more) pixels from `line`: a `border` one pixel
// wide around an `inside` fill, each row in one pass of four-pixel stores of a prebuilt row.
template <int STORES> inline void writeFramedBoxWith(uint32_t* line, int rows, int width, uint32_t border, uint32_t inside)
{
    using FourPixels = uint32_t __attribute__((vector_size(16)));
    uint32_t middle[16];
    for (int i = 0; i < 16; ++i)
        middle[i] = inside;
    middle[0] = border;
    middle[width - 1] = border;
    const int last = width - 4;
    FourPixels m[4];
    std::memcpy(&m[0], middle, sizeof m[0]);
    std::memcpy(&m[1], middle + 4, sizeof m[1]);
    std::memcpy(&m[2], middle + 8, sizeof m[2]);
    std::memcpy(&m[3], middle + last, sizeof m[3]);
    fillNarrowRowsWith<STORES>(line, 1, width, border);
    line += Picture::width;
    for (int row = 2; row < rows; ++row, line += Picture::width) {
        std::memcpy(line, &m[0], sizeof m[0]);
        if constexpr (STORES > 2)
            std::memcpy(line + 4, &m[1], sizeof m[1]);
        if constexpr (STORES > 3)
            std::memcpy(line + 8, &m[2], sizeof m[2]);
        std::memcpy(line + last, &m[3], sizeof m[3]);
    }
    fillNarrowRowsWith<STORES>(line, 1, width, border);
}

[[gnu::noinline]] void writeFramedBox(uint32_t* line, int rows, int width, uint32_t border, uint32_t inside)
{
    if (width > 12)
        writeFramedBoxWith<4>(line, rows, width, border, inside);
    else if (width > 8)
        writeFramedBoxWith<3>(line, rows, width, border, inside);
    else
        writeFramedBoxWith<2>(line, rows, width, border, inside);
}

// A glyph's pixels never start further left of its pen position than this (the font tables' tests check it).
constexpr int64_t GLYPH_LEFT_REACH = 16;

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
    if (record_)
        record_->add(PaintRecord::Kind::Fill, colour, x, y, w, h);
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
    if (record_)
        record_->add(PaintRecord::Kind::Rect, penColour_, x, y, w, h);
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
    for (; run < runEnd; ++run)
        fillPixels(pixels + (origin + run->offset), run->width, pen);
}

void SoftwarePainter::drawEllipse(int x, int y, int w, int h)
{
    if (record_)
        record_->add(PaintRecord::Kind::Ellipse, penColour_, x, y, w, h);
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

void SoftwarePainter::drawText(int x, int y, int w, int h, std::string_view utf8)
{
    if (record_)
        record_->addText(penColour_, x, y, w, h, utf8);
    if (holding_)
        writeHeld();
    if (w <= 0 || h <= 0)
        return;
    if (utf8.size() <= 2 && drawShortText(x, y, w, h, utf8))
        return;
    drawTextInGeneral(x, y, w, h, utf8);
}

void SoftwarePainter::drawTextInGeneral(int x, int y, int w, int h, std::string_view utf8)
{
    const FontTables& t = fontTables();
    // One pass lays the text out, keeping the glyphs of all but very long texts; the laid-out
    // width then decides the clip: like QPainter, a text is clipped to its box only when its
    // laid-out line does not fit in it.
    constexpr int KEPT = 64;
    PlacedGlyph kept[KEPT];
    int keptCount = 0;
    bool allKept = true;
    PlacedGlyph glyph, last{-1, 0};
    if (layOutPlainText(utf8, kept, KEPT, keptCount)) {
        if (keptCount == 0)
            return;
        last = kept[keptCount - 1];
    } else {
        for (GlyphCursor cursor(utf8); cursor.next(glyph);) {
            if (keptCount < KEPT)
                kept[keptCount++] = glyph;
            else
                allKept = false;
            last = glyph;
        }
        if (last.glyph < 0)
            return;
    }
    const bool fits = last.x + t.glyphs[last.glyph].lineWidth <= w && t.lineHeight <= h;
    const Area clip = fits ? Area{0, 0, Picture::width, Picture::height} : visiblePart(x, y, w, h);
    if (isEmpty(clip))
        return;
    // Pens only move right: once a glyph starts past the clip, so do all after it.
    auto draw = [&](int glyphIndex, int64_t glyphX) {
        const int64_t penX = x + glyphX;
        if (penX - GLYPH_LEFT_REACH >= clip.right)
            return false;
        const GlyphEntry& entry = t.glyphs[glyphIndex];
        drawRuns(t.runs + entry.firstRun, entry.runCount, penX, y, clip);
        return true;
    };
    if (allKept) {
        // Every glyph's pixels inside the clip (the common case): drawn without a test a run.
        const RunReach& reach = t.reach;
        if (x + kept[0].x + reach.left >= clip.left && x + last.x + reach.right <= clip.right &&
            y + reach.firstRow >= clip.top && y + reach.lastRow < clip.bottom) {
            for (int i = 0; i < keptCount; ++i) {
                const GlyphEntry& entry = t.glyphs[kept[i].glyph];
                drawRunsInside(t.placedRuns, entry.firstRun, entry.runCount, int64_t(y) * Picture::width + x + kept[i].x);
            }
            return;
        }
        for (int i = 0; i < keptCount; ++i)
            if (!draw(kept[i].glyph, kept[i].x))
                return;
        return;
    }
    for (GlyphCursor cursor(utf8); cursor.next(glyph);)
        if (!draw(glyph.glyph, glyph.x))
            return;
}

bool SoftwarePainter::drawShortText(int x, int y, int w, int h, std::string_view utf8)
{
    const FontTables& t = fontTables();
    if (utf8.empty() || !isPlainCharacter(t, utf8[0]))
        return false;
    const int first = utf8[0] - ' ';
    int last = first;
    int64_t lastX = 0;
    if (utf8.size() == 2) {
        if (!isPlainCharacter(t, utf8[1]))
            return false;
        last = utf8[1] - ' ';
        lastX = advanceBetween(t, first, last);
    }
    // Clipped to the box (the line does not fit in it), or reaching past the picture: the general path.
    const RunReach& reach = t.reach;
    if (lastX + t.glyphs[last].lineWidth > w || t.lineHeight > h || x + reach.left < 0 || x + lastX + reach.right > Picture::width ||
        y + reach.firstRow < 0 || y + reach.lastRow >= Picture::height)
        return false;
    const int64_t origin = int64_t(y) * Picture::width + x;
    // A space (a count's padding) has no runs.
    const GlyphEntry& a = t.glyphs[first];
    if (a.runCount > 0)
        drawRunsInside(t.placedRuns, a.firstRun, a.runCount, origin);
    if (utf8.size() == 2) {
        const GlyphEntry& b = t.glyphs[last];
        if (b.runCount > 0)
            drawRunsInside(t.placedRuns, b.firstRun, b.runCount, origin + lastX);
    }
    return true;
}
