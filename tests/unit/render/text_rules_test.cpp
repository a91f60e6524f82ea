// Texts outside the font's printable characters: every other character is laid out and drawn as
// '?', byte sequences of any kind included; long texts and far-away boxes are safe.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "picture_helpers.h"
#include "render/font.h"
#include "render/software_painter.h"

namespace {

std::unique_ptr<Picture> drawn(std::string_view text, int x = 10, int y = 10, int w = 200, int h = 22)
{
    auto picture = blackPicture();
    SoftwarePainter p(*picture);
    p.setPen(RGB_WHITE);
    p.drawText(x, y, w, h, text);
    return picture;
}

struct Replacement {
    const char* what;
    std::string text;
    std::string drawnAs;
};

TEST(TextRules, CharactersOutsidePrintableAsciiDrawAsTheReplacementCharacter)
{
    const Replacement cases[] = {
        {"tab", "a\tb", "a?b"},
        {"line feed", "a\nb", "a?b"},
        {"carriage return", "\r", "?"},
        {"NUL inside the text", std::string("a\0b", 3), "a?b"},
        {"DEL", "x\x7fy", "x?y"},
        {"two-byte sequence", "caf\xc3\xa9", "caf?"},
        {"three-byte sequences", "\xe6\x97\xa5\xe6\x9c\xac", "??"},
        {"four-byte sequence", "A\xf0\x9f\x98\x80" "A", "A?A"},
        {"stray continuation bytes", "\x80\xbf", "??"},
        {"bytes that never lead", "\xc0\xc1\xf5\xff", "????"},
        {"lead byte cut short by the end", "ab\xe2\x82", "ab?"},
        {"lead byte before an ASCII character", "\xc3" "A", "?A"},
        {"a replacement between ligature letters", "f\x01i", "f?i"},
    };
    for (const Replacement& c : cases) {
        EXPECT_EQ(laidOutWidth(c.text), laidOutWidth(c.drawnAs)) << c.what;
        EXPECT_TRUE(samePixels(*drawn(c.text), *drawn(c.drawnAs))) << c.what;
    }
    // The replacement is a visible glyph, and "fi" alone is the ligature, not "f" then "i".
    EXPECT_GT(drawnCount(*drawn("?")), 5);
    EXPECT_FALSE(samePixels(*drawn("f\x01i"), *drawn("fi")));
}

TEST(TextRules, TheTextIsClippedToItsBoxOnlyWhenItsLineDoesNotFit)
{
    const std::string text = "Level:  1  Score:    0";
    const int width = int(laidOutWidth(text)), height = lineHeight();
    auto outside = [](const Picture& p, int x, int y, int w, int h) {
        int n = 0;
        for (int row = 0; row < Picture::height; ++row)
            for (int col = 0; col < Picture::width; ++col)
                if (isDrawn(p, col, row) && !(col >= x && col < x + w && row >= y && row < y + h))
                    ++n;
        return n;
    };
    // A box of exactly the laid-out size fits: the whole text shows, as in a roomy box.
    EXPECT_TRUE(samePixels(*drawn(text, 20, 30, width, height), *drawn(text, 20, 30, 220, 40)));
    // One pixel narrower, or lower, and nothing shows outside the box.
    EXPECT_EQ(outside(*drawn(text, 20, 30, width - 1, height), 20, 30, width - 1, height), 0);
    EXPECT_EQ(outside(*drawn(text, 20, 30, width, 10), 20, 30, width, 10), 0);
    EXPECT_LT(drawnCount(*drawn(text, 20, 30, width, 10)), drawnCount(*drawn(text, 20, 30, width, height)));
}

TEST(TextRules, LongTextsAndFarBoxesDrawOnlyWhatThePictureShows)
{
    const std::string longText(1'000'000, 'W');
    // In a box that holds it, only the first characters reach into the picture.
    EXPECT_TRUE(samePixels(*drawn(longText, 0, 0, INT_MAX, 40), *drawn(std::string(40, 'W'), 0, 0, 1000, 40)));
    // In a box that does not, it is clipped to the box.
    EXPECT_EQ(drawnCount(*drawn(longText, 0, 0, 30, 40)), drawnCount(*drawn("WWWWWW", 0, 0, 30, 40)));
    for (const auto& [x, y, w, h] : {std::tuple{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                                      {INT_MAX - 3, 10, 100, 20}, {10, INT_MAX - 3, 100, 20}, {-1000, 10, 10, 20}})
        EXPECT_EQ(drawnCount(*drawn("GAME OVER", x, y, w, h)), 0) << x << "," << y << " " << w << "x" << h;
    EXPECT_EQ(laidOutWidth(""), 0);
    EXPECT_EQ(drawnCount(*drawn("")), 0);
}

} // namespace
