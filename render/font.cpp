// Text layout over the generated font tables: characters, ligatures, advances and kerning pairs.
#include "render/font.h"

char otherCharacterAt(std::string_view utf8, size_t& byte)
{
    const auto lead = static_cast<unsigned char>(utf8[byte++]);
    int continuation = 0;
    if (lead >= 0xc2 && lead <= 0xdf)
        continuation = 1;
    else if (lead >= 0xe0 && lead <= 0xef)
        continuation = 2;
    else if (lead >= 0xf0 && lead <= 0xf4)
        continuation = 3;
    for (; continuation > 0 && byte < utf8.size(); --continuation) {
        if ((static_cast<unsigned char>(utf8[byte]) & 0xc0) != 0x80)
            break;
        ++byte;
    }
    return REPLACEMENT_CHARACTER;
}

GlyphCursor::GlyphCursor(std::string_view utf8) : tables_(fontTables()), text_(utf8), ligatureStarts_(fontTables().ligatureStarts.bits)
{
}

int GlyphCursor::takeGlyph()
{
    if (byte_ >= text_.size())
        return -1;
    size_t after = byte_;
    const char c = characterAt(text_, after);
    if (startsLigature(c)) {
        for (int i = 0; i < tables_.ligatureCount; ++i) {
            const LigatureEntry& lig = tables_.ligatures[i];
            if (lig.text[0] != c || lig.length > MAX_LIGATURE_LENGTH)
                continue;
            size_t end = after;
            int matched = 1;
            while (matched < lig.length && end < text_.size() && characterAt(text_, end) == lig.text[matched])
                ++matched;
            if (matched == lig.length) {
                byte_ = end;
                return lig.glyph;
            }
        }
    }
    byte_ = after;
    return c - ' ';
}

bool GlyphCursor::next(PlacedGlyph& out)
{
    if (!started_) {
        started_ = true;
        glyph_ = takeGlyph();
    }
    if (glyph_ < 0)
        return false;
    out = {glyph_, x_};
    const int following = takeGlyph();
    if (following >= 0)
        x_ += advanceBetween(tables_, glyph_, following);
    glyph_ = following;
    return true;
}

bool layOutPlainText(std::string_view utf8, PlacedGlyph* out, int capacity, int& count)
{
    const size_t size = utf8.size();
    if (size > size_t(capacity))
        return false;
    const FontTables& t = fontTables();
    for (const char c : utf8)
        if (!isPlainCharacter(t, c))
            return false;
    int64_t x = 0;
    for (size_t i = 0; i < size; ++i) {
        const int glyph = utf8[i] - ' ';
        out[i] = {glyph, x};
        if (i + 1 == size)
            break;
        x += advanceBetween(t, glyph, utf8[i + 1] - ' ');
    }
    count = int(size);
    return true;
}

int64_t laidOutWidth(std::string_view utf8)
{
    GlyphCursor cursor(utf8);
    PlacedGlyph glyph, last{-1, 0};
    bool any = false;
    while (cursor.next(glyph)) {
        last = glyph;
        any = true;
    }
    return any ? last.x + fontTables().glyphs[last.glyph].lineWidth : 0;
}

int lineHeight()
{
    return fontTables().lineHeight;
}
