// The font tables' layout against Qt's: the same glyphs at the same pen positions for every printable
// triple, and the same laid-out width, for the lines a text is clipped or not clipped by.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QStaticText>
#include <QTextLayout>
#include <string>
#include <vector>

#include "tools/qt_reference/qt_painter.h"
#include "render/font.h"
#include "painter_pair.h"

namespace {

// One entry per glyph in both lists, at matching indexes; two layouts are equal only when glyphs
// and pen positions both agree, in order and in number.
struct Layout {
    std::vector<quint32> glyphs;
    std::vector<int64_t> x;
    friend bool operator==(const Layout&, const Layout&) = default;
};

// Lays text out into out (cleared first), one QTextLayout reused: the triples below are many.
void qtLayout(QTextLayout& layout, const QString& text, Layout& out)
{
    // setText replaces the text but not the font, so the caller must construct the layout with the
    // font to be measured.
    layout.setText(text);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    // A single line is created, so it has to be wide enough to hold the whole text without
    // wrapping; 1e6 is far beyond any text laid out here.
    line.setLineWidth(1e6);
    layout.endLayout();
    out.glyphs.clear();
    out.x.clear();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            out.glyphs.push_back(indexes[i]);
            // The cast drops any fraction, so pen positions are compared as whole numbers.
            out.x.push_back(int64_t(positions[i].x()));
        }
    }
}

Layout qtLayout(const QString& text)
{
    QTextLayout layout(QString(), pelmoraFont());
    Layout out;
    qtLayout(layout, text, out);
    return out;
}

// Qt's glyph index of each of our glyphs: the characters, then the ligatures.
std::vector<quint32> qtGlyphIndexes()
{
    const FontTables& t = fontTables();
    // Slots are our glyph numbers: a character sits at its code minus 0x20, so 'A' (0x41) is slot
    // 33, and each ligature sits at the glyph number its table entry gives.
    std::vector<QString> texts(size_t(t.glyphCount));
    for (int c = 0x20; c <= 0x7e; ++c)
        texts[size_t(c - 0x20)] = QString(QChar(char16_t(c)));
    for (int i = 0; i < t.ligatureCount; ++i)
        texts[t.ligatures[i].glyph] = QString::fromLatin1(t.ligatures[i].text, t.ligatures[i].length);
    std::vector<quint32> indexes;
    for (const QString& text : texts) {
        const Layout l = qtLayout(text);
        // A text that Qt does not turn into exactly one glyph, an empty slot included, gets a
        // marker instead of an index, so a triple using that glyph shows up as a difference.
        indexes.push_back(l.glyphs.size() == 1 ? l.glyphs[0] : 0xffffffff);
    }
    return indexes;
}

// Runs the cursor to its end and translates each glyph number to Qt's index, so the result
// compares directly with qtLayout's.
void ourLayout(const std::string& text, const std::vector<quint32>& qtIndexes, Layout& out)
{
    out.glyphs.clear();
    out.x.clear();
    GlyphCursor cursor(text);
    PlacedGlyph g;
    while (cursor.next(g)) {
        out.glyphs.push_back(qtIndexes[size_t(g.glyph)]);
        out.x.push_back(g.x);
    }
}

TEST(FontLayout, EveryPrintableTripleHasQtsGlyphsAtQtsPenPositions)
{
    const std::vector<quint32> indexes = qtGlyphIndexes();
    int differing = 0;
    std::string first;
    // One layout and one pair of results reused for all 857 375 triples (their allocations are most
    // of this test's time under the sanitizers).
    QTextLayout layout(QString(), pelmoraFont());
    Layout ours, qts;
    std::string text(3, ' ');
    for (int a = 0x20; a <= 0x7e; ++a)
        for (int b = 0x20; b <= 0x7e; ++b)
            for (int c = 0x20; c <= 0x7e; ++c) {
                text[0] = char(a), text[1] = char(b), text[2] = char(c);
                ourLayout(text, indexes, ours);
                qtLayout(layout, QString::fromLatin1(text.data(), 3), qts);
                // The count goes up only for a differing triple, and the text is kept only while
                // the count was still 0.
                if (ours != qts && differing++ == 0)
                    first = text;
            }
    EXPECT_EQ(differing, 0) << "the first: \"" << first << "\"";
}

TEST(FontLayout, ThePlainTextLayoutIsTheCursorsWhereverItApplies)
{
    // Every printable triple, a long line, and texts it must leave to the cursor.
    std::vector<std::string> texts{"Level:  1  Score:    0", std::string(64, 'W'), std::string(65, 'W'), "office", "fi",
                                   "caf\xc3\xa9", "a\tb", ""};
    std::string text(3, ' ');
    for (int a = 0x20; a <= 0x7e; ++a)
        for (int b = 0x20; b <= 0x7e; ++b)
            for (int c = 0x20; c <= 0x7e; ++c) {
                text[0] = char(a), text[1] = char(b), text[2] = char(c);
                texts.push_back(text);
            }
    int plain = 0;
    std::vector<PlacedGlyph> cursorGlyphs;
    for (const std::string& t : texts) {
        cursorGlyphs.clear();
        PlacedGlyph g;
        for (GlyphCursor cursor(t); cursor.next(g);)
            cursorGlyphs.push_back(g);
        PlacedGlyph out[64];
        // Starts at a value no layout can have, so a call that reports success without setting the
        // count fails the size check below.
        int count = -1;
        const bool applies = layOutPlainText(t, out, 64, count);
        // The expected rule: at most 64 bytes, the size of the buffer, and no f, tab or 0xC3 byte.
        // So 64 W's apply, while 65 W's, "fi" and even a lone f go to the cursor.
        const bool plainText = t.size() <= 64 && t.find_first_of("f\t\xc3") == std::string::npos;
        ASSERT_EQ(applies, plainText) << "\"" << t << "\"";
        if (!applies)
            continue;
        ++plain;
        ASSERT_EQ(size_t(count), cursorGlyphs.size()) << "\"" << t << "\"";
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(out[i].glyph, cursorGlyphs[size_t(i)].glyph) << "\"" << t << "\" glyph " << i;
            ASSERT_EQ(out[i].x, cursorGlyphs[size_t(i)].x) << "\"" << t << "\" glyph " << i;
        }
    }
    // Guards against a function that refuses nearly everything: the triples without an f alone
    // number 94 x 94 x 94 = 830584.
    EXPECT_GT(plain, 800000);
}

TEST(FontLayout, LaidOutSizeIsQtsForPairsAndLongerLines)
{
    // A non-empty answer is the reason Qt's line cannot serve as the reference here; the whole
    // test is then skipped, not failed.
    if (const std::string why = qtLineDiffers(); !why.empty())
        GTEST_SKIP() << why;
    auto qtSize = [](const std::string& text) {
        QStaticText t(QString::fromStdString(text));
        // Without this Qt would guess the format, and a text with markup characters such as '<'
        // might be read as rich text.
        t.setTextFormat(Qt::PlainText);
        // Lays the text out in our font before the size is read; otherwise the size would be that
        // of a default font.
        t.prepare(QTransform(), pelmoraFont());
        return t.size();
    };
    std::vector<std::string> texts{"", " ", "   ", "a  ", "  a", "AV", "AVA", "Level:  1  Score:    0", "office waffle",
                                   "Time: 2.5 S", "fffi", "ffl.", "T.", "LevelControl On"};
    for (int a = 0x20; a <= 0x7e; ++a)
        for (int b = 0x20; b <= 0x7e; ++b)
            texts.push_back({char(a), char(b)});
    for (const std::string& text : texts) {
        const QSizeF size = qtSize(text);
        // Compared exactly, with no tolerance, and for the empty text and trailing spaces too.
        ASSERT_EQ(double(laidOutWidth(text)), size.width()) << "\"" << text << "\"";
        ASSERT_EQ(double(lineHeight()), size.height()) << "\"" << text << "\"";
    }
}

} // namespace
