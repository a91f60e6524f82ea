// Text layout in the program's font: the glyphs a text is drawn with, where each stands, how wide the line is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "render/tables.h"

// Texts are UTF-8. Printable ASCII (' ' .. '~') is drawn as itself; every other character is laid
// out and drawn as this one: a control byte or DEL, a UTF-8 sequence (a lead byte with the
// continuation bytes it announces, as far as they are present), and any stray byte.
constexpr char REPLACEMENT_CHARACTER = '?';

// Left uninitialised when made without values (the painter keeps an array of them a text).
struct PlacedGlyph {
    int glyph;   // index into fontTables().glyphs
    int64_t x;   // pen position, pixels right of the text's left edge
};

// Walks a text's glyphs left to right: ligatures replace the characters they join (longest
// first), and each glyph advances the pen by its advance or the kerning pair it makes with the next.
class GlyphCursor {
public:
    explicit GlyphCursor(std::string_view utf8);
    // The next glyph and its pen position; false after the last one.
    bool next(PlacedGlyph& out);

private:
    // The glyph of the characters at byte_, moving past them; -1 at the end of the text.
    int takeGlyph();
    bool startsLigature(char c) const { return (ligatureStarts_[(c >> 6) & 1] >> (c & 63)) & 1; }

    const FontTables& tables_;
    std::string_view text_;
    size_t byte_ = 0;
    const uint64_t* ligatureStarts_;  // two words: one bit for each character a ligature begins with
    int glyph_ = -1;
    bool started_ = false;
    int64_t x_ = 0;
};

// The layout GlyphCursor gives, written at once for the usual text: printable ASCII without a
// character a ligature begins with, at most `capacity` glyphs. False (and nothing counted) for
// any other text, which then needs the cursor.
bool layOutPlainText(std::string_view utf8, PlacedGlyph* out, int capacity, int& count);

// How far `glyph`'s pen position lies before that of the glyph `following` it: its advance, or
// the kerning pair the two make.
inline int advanceBetween(const FontTables& t, int glyph, int following)
{
    const GlyphEntry& g = t.glyphs[glyph];
    for (int k = g.firstKern, end = g.firstKern + g.kernCount; k < end; ++k) {
        const KernEntry& pair = t.kerning[k];
        if (pair.second >= following)
            return pair.second == following ? pair.advance : g.advance;
    }
    return g.advance;
}

// Whether `c` is laid out as its own glyph by layOutPlainText: printable ASCII that begins no ligature.
inline bool isPlainCharacter(const FontTables& t, char c)
{
    return c >= ' ' && c <= '~' && !((t.ligatureStarts.bits[(c >> 6) & 1] >> (c & 63)) & 1);
}

// The laid-out width of a text's line: the last glyph's pen position plus its line width (0 when empty).
int64_t laidOutWidth(std::string_view utf8);

// The laid-out height of every line.
int lineHeight();

// characterAt for a byte outside printable ASCII: the replacement, past the bytes it stands for.
char otherCharacterAt(std::string_view utf8, size_t& byte);

// The character the bytes at `byte` stand for (see REPLACEMENT_CHARACTER); moves `byte` past them.
inline char characterAt(std::string_view utf8, size_t& byte)
{
    const char c = utf8[byte];
    if (c >= ' ' && c <= '~') {
        ++byte;
        return c;
    }
    return otherCharacterAt(utf8, byte);
}
