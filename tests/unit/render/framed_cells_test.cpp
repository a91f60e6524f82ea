// Boxes held back and joined with the fill one pixel inside them: the same pixels as drawn one
// call at a time, for blocks and segments of every size near the limits, at the picture's edges,
// with a pen change, a mismatched fill or any other call between, and long runs of plain cells.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "picture_helpers.h"
#include "render/software_painter.h"

namespace {

// Draws the same calls with and without joining and compares the pictures.
template <class Calls> void expectSamePixels(const Calls& calls, const char* what)
{
    auto plain = blackPicture();
    auto joined = blackPicture();
    SoftwarePainter one(*plain);
    calls(one);
    SoftwarePainter two(*joined, true);
    calls(two);
    two.finish();
    EXPECT_EQ(std::memcmp(plain->pixels, joined->pixels, sizeof plain->pixels), 0) << what;
}

TEST(FramedCells, JoinedBoxesHaveThePixelsOfTheirCalls)
{
    for (int w = 4; w <= 18; ++w)
        for (int h = 2; h <= 5; ++h)
            for (int x : {0, 100, 240 - w, 241 - w})
                for (int y : {0, 200, 320 - h, 321 - h}) {
                    expectSamePixels(
                        [&](Painter& p) {
                            p.fillRect(x, y, w, h, RGB_CYAN);
                            p.fillRect(x + 1, y + 1, w - 2, h - 2, RGB_BLUE);
                        },
                        "fill and inside");
                    expectSamePixels(
                        [&](Painter& p) {
                            p.setPen(RGB_GREEN);
                            p.drawRect(x, y, w, h);
                            p.setPen(RGB_RED); // the held outline keeps its pen
                            p.fillRect(x + 1, y + 1, w - 2, h - 2, RGB_BLUE);
                            p.drawRect(x, y, w, h); // held, written at the end
                        },
                        "outline and inside");
                }
}

TEST(FramedCells, AnythingElseWritesTheHeldBoxFirst)
{
    for (int round = 0; round < 300; ++round) {
        expectSamePixels(
            [&](Painter& p) {
                std::mt19937 r(round);
                for (int i = 0; i < 40; ++i) {
                    const int x = int(r() % 250) - 5, y = int(r() % 330) - 5, w = int(r() % 20) - 1;
                    const int h = int(r() % 20) - 1;
                    switch (r() % 7) {
                    case 0: p.fillRect(x, y, w, h, RGB_CYAN); break;
                    case 1: p.fillRect(x, y, w, h, RGB_YELLOW); p.fillRect(x + 1, y + 1, w - 2, h - 2, RGB_RED); break;
                    case 2: p.drawRect(x, y, w, h); p.fillRect(x + 1, y + 1, w - 2, h - 2, RGB_PURPLE); break;
                    case 3: p.drawRect(x, y, w, h); p.fillRect(x + 2, y + 1, w - 2, h - 2, RGB_BLUE); break;
                    case 4: p.setPen(i % 2 ? RGB_WHITE : RGB_GREEN); break;
                    case 5: p.drawEllipse(x, y, w, h); break;
                    default: p.drawText(x, y, 30, 20, "7"); break;
                    }
                }
                // A board of plain cells (none joined) after the shapes, then a block again.
                for (int c = 0; c < 12; ++c)
                    p.fillRect(20 * c, 300, 15, 15, RGB_LIGHT_ORANGE);
                p.fillRect(5, 5, 13, 14, RGB_CYAN);
                p.fillRect(6, 6, 11, 12, RGB_BLUE);
            },
            "random calls");
    }
}

} // namespace
