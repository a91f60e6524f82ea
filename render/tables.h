// The shapes of the generated tables: the font's glyphs, advances, kerning and ligatures, and ellipse outlines.
#pragma once

#include <cstdint>

// Pixels begin .. end - 1 of one row, relative to the top-left corner of a text's or an ellipse's box.
struct TableRun {
    int8_t row;
    int8_t begin;
    int8_t end;
};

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

struct FontTables {
    int lineHeight; // the laid-out height of a line of text
    const GlyphEntry* glyphs;
    int glyphCount;
    const TableRun* runs;
    int runCount;
    const KernEntry* kerning;
    int kernCount;
    const LigatureEntry* ligatures;
    int ligatureCount;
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
};

// Defined in the generated render/font_tables.cpp and render/ellipse_tables.cpp.
const FontTables& fontTables();
const EllipseTables& ellipseTables();
