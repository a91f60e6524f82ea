// The painted-rows painter notes exactly the rows a call may touch: boxes of either sign of height
// (and a row either side), past the picture's edges or wholly outside it, empty ones, and text with
// its margin.
#include <gtest/gtest.h>

#include <bitset>

#include "render/painted_rows.h"

namespace {

class NoPainter : public Painter {
public:
    void setPen(Rgb) override {}
    void drawRect(int, int, int, int) override {}
    void fillRect(int, int, int, int, Rgb) override {}
    void drawEllipse(int, int, int, int) override {}
    void drawText(int, int, int, int, std::string_view) override {}
};

// The rows [from, to) set one at a time.
std::bitset<PICTURE_HEIGHT> span(int from, int to)
{
    std::bitset<PICTURE_HEIGHT> rows;
    for (int row = from; row < to; ++row)
        rows.set(size_t(row));
    return rows;
}

TEST(PaintedRows, NotesTheRowsOfEachCall)
{
    const int m = int(TEXT_ROWS_MARGIN);
    struct Case {
        const char* what;
        bool text;
        int y, h;
        int from, to;
    } cases[] = {
        // Boxes: one row either side for their edges.
        {"one row", false, 10, 1, 9, 12},
        {"a box", false, 100, 50, 99, 151},
        {"a negative height", false, 150, -50, 99, 151},
        {"the whole picture", false, 0, PICTURE_HEIGHT, 0, PICTURE_HEIGHT},
        {"past the top", false, -20, 30, 0, 11},
        {"past the bottom", false, 300, 100, 299, PICTURE_HEIGHT},
        {"wholly above", false, -100, 50, 0, 0},
        {"wholly below", false, PICTURE_HEIGHT + 1, 10, 0, 0},
        {"empty", false, 40, 0, 39, 41},
        {"across words of the bit set", false, 64, 64, 63, 129},
        {"huge values", false, -2000000000, 2000000000, 0, 1},
        {"text with its margin", true, 100, 20, 100 - m, 120 + m},
        {"text at the top", true, 5, 10, 0, 15 + m},
        {"an empty text box", true, 200, 0, 200 - m, 200 + m},
    };
    for (const Case& c : cases) {
        NoPainter none;
        PaintedRowsPainter noting(none);
        if (c.text)
            noting.drawText(0, c.y, 10, c.h, "A");
        else
            noting.fillRect(0, c.y, 10, c.h, Rgb{});
        EXPECT_EQ(noting.rows, span(c.from, c.to)) << c.what;
    }
}

TEST(PaintedRows, GathersEveryCallOfAFrame)
{
    NoPainter none;
    PaintedRowsPainter noting(none);
    noting.drawRect(0, 10, 5, 5);
    noting.drawEllipse(0, 300, 5, 30);
    noting.fillRect(0, 12, 5, 10, Rgb{});
    EXPECT_EQ(noting.rows, span(9, 23) | span(299, PICTURE_HEIGHT));
    // Inside what is noted, beside it, apart from it, then across the gap.
    noting.fillRect(0, 14, 5, 2, Rgb{});
    noting.fillRect(0, 24, 5, 2, Rgb{});
    noting.fillRect(0, 101, 5, 2, Rgb{});
    noting.fillRect(0, 130, 5, 2, Rgb{});
    EXPECT_EQ(noting.rows, span(9, 27) | span(100, 104) | span(129, 133) | span(299, PICTURE_HEIGHT));
    noting.drawText(0, 90, 5, 40, "A");
    EXPECT_EQ(noting.rows, span(9, 27) | span(90 - int(TEXT_ROWS_MARGIN), 130 + int(TEXT_ROWS_MARGIN)) | span(299, PICTURE_HEIGHT));
}

} // namespace
