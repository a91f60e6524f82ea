// The Qt painter adapter's geometry: outlines cover exactly w x h pixels, ellipses are Qt's own
// outline kept inside the box wherever they stand (also across the picture's edges), fills are exact.
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "imageio/background.h"
#include "platform/picture_image.h"
#include "tools/qt_reference/qt_painter.h"
#include "replay/replay_harness.h"

namespace {

// A black frame on the heap; painted through a QImage over its pixels, as FrameRenderer paints.
std::unique_ptr<Picture> blackFrame()
{
    return std::make_unique<Picture>(blackPicture());
}

bool samePixels(const Picture& a, const Picture& b)
{
    return std::memcmp(a.pixels, b.pixels, sizeof a.pixels) == 0;
}

struct PlacedBox {
    int x, y, w, h;
};

// Pixels of colour c outside the box (x, y, w, h), read straight from the scan lines.
int countOutside(const Picture& image, int x, int y, int w, int h, Rgb c)
{
    const uint32_t value = pixelOf(c);
    int n = 0;
    for (int row = 0; row < Picture::height; ++row) {
        const uint32_t* line = image.row(row);
        for (int col = 0; col < Picture::width; ++col)
            if (line[col] == value && !(col >= x && col < x + w && row >= y && row < y + h))
                ++n;
    }
    return n;
}

// Boxes inside, at and across every edge of the picture, of the sizes the screens use and more.
std::vector<PlacedBox> boxes()
{
    std::vector<PlacedBox> out;
    const int places[][2] = {{0, 0}, {5, 7}, {100, 150}, {230, 310}, {-3, -2}, {235, 5}, {7, 315}};
    for (const auto& p : places)
        for (int w : {1, 2, 3, 4, 5, 8, 9, 11, 12, 13, 15, 16, 18, 19, 20, 31, 32, 33})
            for (int h : {w, w + 3, 1, 2})
                out.push_back({p[0], p[1], w, h});
    return out;
}

int visibleArea(const PlacedBox& b)
{
    const int w = std::min(b.x + b.w, 240) - std::max(b.x, 0);
    const int h = std::min(b.y + b.h, 320) - std::max(b.y, 0);
    return w > 0 && h > 0 ? w * h : 0;
}

TEST(QtPainterGeometry, EllipseOutlineIsQtsOutlineInsideTheSameBox)
{
    for (const PlacedBox& b : boxes()) {
        if (b.w < 2 || b.h < 2)
            continue; // a one-pixel-thin box is a line, below
        const auto ours = blackFrame();
        {
            QImage canvas = imageOverPicture(*ours);
            QPainter qp(&canvas);
            QtPainter p(qp);
            p.setPen(RGB_GREEN);
            p.drawEllipse(b.x, b.y, b.w, b.h);
        }
        const auto qt = blackFrame();
        {
            QImage canvas = imageOverPicture(*qt);
            QPainter qp(&canvas);
            qp.setRenderHint(QPainter::Antialiasing, false);
            QPen pen(QColor(0, 255, 0));
            pen.setWidth(0);
            qp.setPen(pen);
            qp.setClipRect(QRect(b.x, b.y, b.w, b.h));
            qp.drawEllipse(b.x, b.y, b.w - 1, b.h - 1);
        }
        ASSERT_TRUE(samePixels(*ours, *qt)) << b.x << "," << b.y << " " << b.w << "x" << b.h;
        // And it stays inside its box.
        EXPECT_EQ(countOutside(*ours, b.x, b.y, b.w, b.h, RGB_GREEN), 0)
            << "box " << b.x << "," << b.y << " " << b.w << "x" << b.h;
    }
}

TEST(QtPainterGeometry, RectOutlineAndFillCoverExactlyTheirBox)
{
    for (const PlacedBox& b : boxes()) {
        const auto image = blackFrame();
        {
            QImage canvas = imageOverPicture(*image);
            QPainter qp(&canvas);
            QtPainter p(qp);
            p.setPen(RGB_WHITE);
            p.drawRect(b.x, b.y, b.w, b.h);
            p.fillRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, RGB_BLUE);
        }
        // Nothing outside the box; inside it, the outline white and the rest blue.
        ASSERT_EQ(countOutside(*image, b.x, b.y, b.w, b.h, RGB_BLACK), 240 * 320 - visibleArea(b))
            << "box " << b.x << "," << b.y << " " << b.w << "x" << b.h;
        for (int y = std::max(b.y, 0); y < std::min(b.y + b.h, 320); ++y)
            for (int x = std::max(b.x, 0); x < std::min(b.x + b.w, 240); ++x) {
                const bool edge = x == b.x || x == b.x + b.w - 1 || y == b.y || y == b.y + b.h - 1;
                ASSERT_EQ(pixelAt(*image, x, y), edge ? RGB_WHITE : RGB_BLUE)
                    << "pixel " << x << "," << y << " of box " << b.x << "," << b.y << " " << b.w << "x" << b.h;
            }
    }
}

TEST(QtPainterGeometry, EmptyAndNegativeSizesDrawNothing)
{
    const auto image = blackFrame();
    {
        QImage canvas = imageOverPicture(*image);
        QPainter qp(&canvas);
        QtPainter p(qp);
        p.setPen(RGB_WHITE);
        for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-4, 6}, {6, -4}, {0, 0}}) {
            p.drawRect(50, 50, w, h);
            p.fillRect(50, 50, w, h, RGB_RED);
            p.drawEllipse(50, 50, w, h);
            p.drawText(50, 50, w, h, "x");
        }
    }
    EXPECT_EQ(countColour(*image, 0, 0, 240, 320, RGB_BLACK), 240 * 320);
}

} // namespace
