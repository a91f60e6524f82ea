// The software painter against the Qt adapter: fills, outlines and table ellipses, inside and across the picture's edges.
#include <gtest/gtest.h>

#include <vector>

#include "painter_pair.h"
#include "render/ellipses.h"

namespace {

struct Box {
    int x, y, w, h;
};

// Places inside, at and across every edge and corner of the picture.
constexpr int PLACES[][2] = {{0, 0}, {5, 7}, {100, 150}, {230, 310}, {-3, -2}, {235, 5}, {7, 315}, {-20, 160}, {120, -25}, {239, 319}};

std::vector<Box> rectangleBoxes()
{
    std::vector<Box> out;
    for (const auto& p : PLACES)
        for (int w : {-3, 0, 1, 2, 3, 5, 9, 13, 16, 31, 33, 64, 250})
            for (int h : {-1, 0, 1, 2, 4, 14, 22, 330})
                out.push_back({p[0], p[1], w, h});
    // Far outside, and far larger than, the picture.
    out.push_back({100000, 10, 100, 10});
    out.push_back({-100000, -100000, 200000, 200000});
    return out;
}

TEST(SoftwarePainterGeometry, FillsAndOutlinesMatchTheQtAdapter)
{
    for (const Box& b : rectangleBoxes()) {
        PicturePair pair;
        pair.draw([&b](Painter& p) {
            p.setPen(RGB_WHITE);
            p.fillRect(b.x, b.y, b.w, b.h, RGB_BLUE);
            p.drawRect(b.x, b.y, b.w, b.h);
            p.fillRect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, RGB_RED);
        });
        ASSERT_EQ(pair.difference(), "") << "box " << b.x << "," << b.y << " " << b.w << "x" << b.h;
    }
}

TEST(SoftwarePainterGeometry, TableEllipsesMatchTheQtAdapterEverywhere)
{
    // Every circle the table holds (the screens draw 8 .. 19, 9, 11, 13, 15, 16 and 18 across), and the
    // one-pixel line, at every place; each in a new colour over the last, so overlaps show too.
    for (const auto& p : PLACES) {
        PicturePair pair;
        pair.draw([&p](Painter& painter) {
            for (int side = 1; side <= 32; ++side) {
                painter.setPen(Rgb{uint8_t(side * 7), uint8_t(255 - side * 5), uint8_t(side * 3)});
                painter.drawEllipse(p[0] + side % 3, p[1] + side % 5, side, side);
            }
        });
        ASSERT_EQ(pair.difference(), "") << "circles at " << p[0] << "," << p[1];
        for (int side = 1; side <= 32; ++side) {
            PicturePair single;
            single.draw([&p, side](Painter& painter) {
                painter.setPen(RGB_GREEN);
                painter.drawEllipse(p[0], p[1], side, side);
            });
            ASSERT_EQ(single.difference(), "") << side << " x " << side << " at " << p[0] << "," << p[1];
        }
    }
    for (int side = 2; side <= 32; ++side)
        EXPECT_NE(tableEllipse(side, side), nullptr) << side;
}

TEST(SoftwarePainterGeometry, BannerCirclesOverAFrameMatchTheQtAdapter)
{
    // Circles 8 .. 19 across scattered as the banners scatter them, over rectangles and text.
    PicturePair pair;
    pair.draw([](Painter& p) {
        p.setPen(RGB_WHITE);
        p.drawRect(8, 18, 160, 284);
        p.fillRect(10, 20, 13, 14, RGB_CYAN);
        p.drawText(40, 139, 100, 22, "YOU WIN");
        for (int i = 0; i < 60; ++i) {
            p.setPen(Rgb{uint8_t(i * 4), uint8_t(200 - i), uint8_t(i * 3)});
            p.drawEllipse(15 + (i * 37) % 225, 15 + (i * 53) % 305, 8 + i % 12, 8 + i % 12);
        }
    });
    EXPECT_EQ(pair.difference(), "");
}

} // namespace
