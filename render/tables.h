// The shapes of the generated tables: the font's glyphs, advances, kerning and ligatures, and ellipse outlines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "common/screen.h"

// Pixels begin .. end - 1 of one row, relative to the top-left corner of a text's or an ellipse's box.
struct TableRun {
    int8_t row;
    int8_t begin;
    int8_t end;
};

// A run placed in the picture's rows: its first pixel `offset` pixels on from the pixel of the
// box's top-left corner (row * picture width + begin), `width` pixels long.
struct PlacedRun {
    int16_t offset;
    uint8_t width;
};

// Runs as they are drawn: those of one to three pixels (most of a glyph's or an outline's) as the
// offsets of their single pixels, the wider ones as placed runs. The pixels of runs [a, b) of the
// table are pixels[pixelStart[a] .. pixelStart[b]) and wide[wideStart[a] .. wideStart[b]).
struct PlacedRuns {
    const int16_t* pixels;
    const uint16_t* pixelStart;
    const PlacedRun* wide;
    const uint16_t* wideStart;
};
constexpr int WIDE_RUN = 4;
template <std::size_t N> constexpr std::size_t narrowPixelCount(const TableRun (&runs)[N])
{
    std::size_t count = 0;
    for (const TableRun& r : runs)
        count += r.end - r.begin < WIDE_RUN ? std::size_t(r.end - r.begin) : 0;
    return count;
}
template <std::size_t N> constexpr std::size_t wideRunCount(const TableRun (&runs)[N])
{
    std::size_t count = 0;
    for (const TableRun& r : runs)
        count += r.end - r.begin >= WIDE_RUN ? 1 : 0;
    return count;
}
// The runs placed, worked out when the tables are compiled (P and W from the two counts above).
template <std::size_t P, std::size_t W, std::size_t N> struct PlacedRunTables {
    static_assert(P < 65536 && W < 65536);
    std::array<int16_t, P> pixels;
    std::array<uint16_t, N + 1> pixelStart;
    std::array<PlacedRun, W> wide;
    std::array<uint16_t, N + 1> wideStart;
    constexpr PlacedRuns view() const { return {pixels.data(), pixelStart.data(), wide.data(), wideStart.data()}; }
};
template <std::size_t P, std::size_t W, std::size_t N>
constexpr PlacedRunTables<P, W, N> placeRuns(const TableRun (&runs)[N])
{
    PlacedRunTables<P, W, N> placed{};
    std::size_t pixel = 0, wide = 0;
    for (std::size_t i = 0; i < N; ++i) {
        placed.pixelStart[i] = uint16_t(pixel);
        placed.wideStart[i] = uint16_t(wide);
        const TableRun& r = runs[i];
        const int offset = r.row * PICTURE_WIDTH + r.begin;
        if (r.end - r.begin >= WIDE_RUN)
            placed.wide[wide++] = {int16_t(offset), uint8_t(r.end - r.begin)};
        else
            for (int x = 0; x < r.end - r.begin; ++x)
                placed.pixels[pixel++] = int16_t(offset + x);
    }
    placed.pixelStart[N] = uint16_t(pixel);
    placed.wideStart[N] = uint16_t(wide);
    return placed;
}

// One glyph of the font. Glyphs 0 .. 94 are the characters ' ' .. '~' (character - 0x20); the
// ligature glyphs follow.
struct GlyphEntry {
    uint16_t firstRun;  // its pixels: runs[firstRun .. firstRun + runCount), from its pen position
    uint8_t runCount;
    uint8_t advance;    // from its pen position to the next glyph's, unless a kerning pair says otherwise
    uint8_t lineWidth;  // a line ending with this glyph is this much wider than the glyph's pen position
    uint8_t kernCount;  // its kerning pairs: kerning[firstKern .. firstKern + kernCount)
    uint16_t firstKern;
};

// The advance from a glyph to the glyph `second` that follows it; a glyph's pairs are sorted by `second`.
struct KernEntry {
    uint8_t second;
    uint8_t advance;
};

// Characters the font draws as one glyph ("fi"); the table lists the longest first.
constexpr int MAX_LIGATURE_LENGTH = 4;
struct LigatureEntry {
    char text[MAX_LIGATURE_LENGTH];
    uint8_t length;
    uint8_t glyph;
};

// The rows and columns the runs of every glyph reach, relative to the glyph's pen position and the
// text's top: rows firstRow .. lastRow, columns left .. right - 1.
struct RunReach {
    int64_t firstRow, lastRow, left, right;
};
template <std::size_t N> constexpr RunReach reachOfRuns(const TableRun (&runs)[N])
{
    RunReach r{INT8_MAX, INT8_MIN, INT8_MAX, INT8_MIN};
    for (const TableRun& run : runs) {
        r.firstRow = run.row < r.firstRow ? run.row : r.firstRow;
        r.lastRow = run.row > r.lastRow ? run.row : r.lastRow;
        r.left = run.begin < r.left ? run.begin : r.left;
        r.right = run.end > r.right ? run.end : r.right;
    }
    return r;
}

// One bit for each character a ligature begins with (bit c & 63 of word (c >> 6) & 1).
struct LigatureStarts {
    uint64_t bits[2];
};
template <std::size_t N> constexpr LigatureStarts startsOfLigatures(const LigatureEntry (&ligatures)[N])
{
    LigatureStarts starts{{0, 0}};
    for (const LigatureEntry& l : ligatures)
        if (l.length > 0)
            starts.bits[(l.text[0] >> 6) & 1] |= uint64_t(1) << (l.text[0] & 63);
    return starts;
}

struct FontTables {
    int lineHeight; // the laid-out height of a line of text
    const GlyphEntry* glyphs;
    int glyphCount;
    const TableRun* runs;
    int runCount;
    PlacedRuns placedRuns; // the runs as placed in the picture's rows
    const KernEntry* kerning;
    int kernCount;
    const LigatureEntry* ligatures;
    int ligatureCount;
    RunReach reach;                // computed from the runs when the tables are compiled
    LigatureStarts ligatureStarts; // computed from the ligatures when the tables are compiled
};

// One ellipse outline of a box of width x height pixels; the table is sorted by width, then height.
struct EllipseEntry {
    uint8_t width;
    uint8_t height;
    uint16_t runCount;
    uint16_t firstRun; // runs[firstRun .. firstRun + runCount), inside the box
};

struct EllipseTables {
    const EllipseEntry* entries;
    int entryCount;
    const TableRun* runs;
    int runCount;
    PlacedRuns placedRuns; // the runs as placed in the picture's rows
};

// Defined in the generated render/font_tables.cpp and render/ellipse_tables.cpp.
const FontTables& fontTables();
const EllipseTables& ellipseTables();
