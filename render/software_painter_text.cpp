// Software painter: texts laid out in the program's font and written from the glyphs' placed runs.
#include <algorithm>
#include <cstdint>

#include "render/font.h"
#include "render/software_painter.h"

namespace {

using Area = SoftwarePainter::Area;

// A glyph's pixels never start further left of its pen position than this (the font tables' tests check it).
constexpr int64_t GLYPH_LEFT_REACH = 16;

bool isEmpty(const Area& a)
{
    return a.left >= a.right || a.top >= a.bottom;
}

} // namespace

void SoftwarePainter::drawText(int x, int y, int w, int h, std::string_view utf8)
{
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
    const Area clip = fits ? Area{0, 0, Picture::width, Picture::height} : visiblePartOf(x, y, w, h);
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
    // Clipped to the box (the line does not fit in it), or reaching past the picture: the general
    // path. Only glyphs with pixels count for the reach (a count's padding space has none).
    const GlyphEntry& a = t.glyphs[first];
    const GlyphEntry& b = t.glyphs[last];
    const bool secondInked = utf8.size() == 2 && b.runCount > 0;
    const int64_t leftPen = a.runCount > 0 ? 0 : lastX;
    const int64_t rightPen = secondInked ? lastX : 0;
    const RunReach& reach = t.reach;
    if (lastX + b.lineWidth > w || t.lineHeight > h || x + leftPen + reach.left < 0 || x + rightPen + reach.right > Picture::width ||
        y + reach.firstRow < 0 || y + reach.lastRow >= Picture::height)
        return false;
    const int64_t origin = int64_t(y) * Picture::width + x;
    if (a.runCount > 0)
        drawRunsInside(t.placedRuns, a.firstRun, a.runCount, origin);
    if (secondInked)
        drawRunsInside(t.placedRuns, b.firstRun, b.runCount, origin + lastX);
    return true;
}
