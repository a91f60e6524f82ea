// The generated tables hold together: every index stays inside its table, runs are well formed and
// inside their boxes, pens never move left, ligatures are printable and longest first.
#include <gtest/gtest.h>

#include "render/ellipses.h"
#include "render/font.h"
#include "render/tables.h"

namespace {

TEST(FontTables, EveryIndexStaysInsideItsTable)
{
    const FontTables& t = fontTables();
    ASSERT_GE(t.glyphCount, 95) << "one glyph for each printable character";
    ASSERT_LE(t.glyphCount, 256);
    EXPECT_GT(t.lineHeight, 0);
    for (int i = 0; i < t.glyphCount; ++i) {
        const GlyphEntry& g = t.glyphs[i];
        ASSERT_LE(g.firstRun + g.runCount, t.runCount) << "glyph " << i;
        ASSERT_LE(g.firstKern + g.kernCount, t.kernCount) << "glyph " << i;
        for (int k = g.firstKern; k < g.firstKern + g.kernCount; ++k) {
            ASSERT_LT(t.kerning[k].second, t.glyphCount) << "glyph " << i;
            if (k > g.firstKern) {
                ASSERT_GT(t.kerning[k].second, t.kerning[k - 1].second) << "glyph " << i << ": pairs sorted";
            }
        }
    }
    for (int i = 0; i < t.ligatureCount; ++i) {
        const LigatureEntry& lig = t.ligatures[i];
        ASSERT_GE(lig.length, 2);
        ASSERT_LE(lig.length, MAX_LIGATURE_LENGTH);
        ASSERT_GE(lig.glyph, 95) << "a glyph of its own";
        ASSERT_LT(lig.glyph, t.glyphCount);
        for (int c = 0; c < lig.length; ++c) {
            ASSERT_GE(lig.text[c], ' ');
            ASSERT_LE(lig.text[c], '~');
        }
        if (i > 0) {
            ASSERT_LE(lig.length, t.ligatures[i - 1].length) << "longest first";
        }
    }
}

TEST(FontTables, GlyphRunsAreWellFormedAndPensNeverMoveLeft)
{
    // The painter stops at the first glyph past the clip: that needs no negative advance and no
    // glyph reaching further than 16 pixels left of its pen position.
    const FontTables& t = fontTables();
    for (int i = 0; i < t.runCount; ++i) {
        const TableRun& r = t.runs[i];
        ASSERT_LT(r.begin, r.end) << "run " << i;
        ASSERT_GE(r.begin, -16) << "run " << i;
        ASSERT_GE(r.row, -t.lineHeight) << "run " << i;
        ASSERT_LT(r.row, 2 * t.lineHeight) << "run " << i;
    }
    for (int i = 0; i < t.glyphCount; ++i)
        ASSERT_GE(t.glyphs[i].lineWidth, 0);
    // Advances are stored unsigned; the one glyph without pixels of its own is the space.
    int empty = 0;
    for (int i = 0; i < t.glyphCount; ++i)
        empty += t.glyphs[i].runCount == 0 ? 1 : 0;
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(t.glyphs[0].runCount, 0) << "the space";
}

TEST(EllipseTables, EveryCircleOfTwoToThirtyTwoIsHeldInsideItsBox)
{
    const EllipseTables& t = ellipseTables();
    for (int i = 0; i < t.entryCount; ++i) {
        const EllipseEntry& e = t.entries[i];
        ASSERT_LE(e.firstRun + e.runCount, t.runCount);
        ASSERT_GT(e.runCount, 0);
        if (i > 0) {
            const EllipseEntry& before = t.entries[i - 1];
            ASSERT_TRUE(before.width < e.width || (before.width == e.width && before.height < e.height)) << "sorted";
        }
        for (int r = e.firstRun; r < e.firstRun + e.runCount; ++r) {
            const TableRun& run = t.runs[r];
            ASSERT_GE(run.row, 0);
            ASSERT_LT(run.row, e.height);
            ASSERT_GE(run.begin, 0);
            ASSERT_LT(run.begin, run.end);
            ASSERT_LE(run.end, e.width);
        }
    }
    for (int side = 2; side <= 32; ++side) {
        const EllipseEntry* e = tableEllipse(side, side);
        ASSERT_NE(e, nullptr) << side;
        EXPECT_EQ(e->width, side);
    }
    EXPECT_EQ(tableEllipse(33, 33), nullptr);
    EXPECT_EQ(tableEllipse(9, 11), nullptr);
    EXPECT_EQ(tableEllipse(0, 0), nullptr);
    EXPECT_EQ(tableEllipse(-5, -5), nullptr);
}

} // namespace
