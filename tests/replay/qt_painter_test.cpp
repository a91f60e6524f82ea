// The Qt painter adapter's geometry: outlines cover exactly w x h pixels, ellipses are Qt's own
// outline kept inside the box wherever they stand (also across the picture's edges), fills are exact.
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/qt_painter.h"
#include "replay/replay_harness.h"

namespace {

QImage blackPicture()
{
    QImage image(240, 320, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

struct Box {
    int x, y, w, h;
};

// Pixels of colour c outside the box (x, y, w, h), read straight from the scan lines.
int countOutside(const QImage& image, int x, int y, int w, int h, Rgb c)
{
    const QRgb value = qRgb(c.r, c.g, c.b);
    int n = 0;
    for (int row = 0; row < image.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int col = 0; col < image.width(); ++col)
            if (line[col] == value && !(col >= x && col < x + w && row >= y && row < y + h))
                ++n;
    }
    return n;
}

// Boxes inside, at and across every edge of the picture, of the sizes the screens use and more.
std::vector<Box> boxes()
{
    std::vector<Box> out;
    const int places[][2] = {{0, 0}, {5, 7}, {100, 150}, {230, 310}, {-3, -2}, {235, 5}, {7, 315}};
    for (const auto& p : places)
        for (int w : {1, 2, 3, 4, 5, 8, 9, 11, 12, 13, 15, 16, 18, 19, 20, 31, 32, 33})
            for (int h : {w, w + 3, 1, 2})
                out.push_back({p[0], p[1], w, h});
    return out;
}

int visibleArea(const Box& b)
{
    const int w = std::min(b.x + b.w, 240) - std::max(b.x, 0);
    const int h = std::min(b.y + b.h, 320) - std::max(b.y, 0);
    return w > 0 && h > 0 ? w * h : 0;
}

TEST(QtPainterGeometry, EllipseOutlineIsQtsOutlineInsideTheSameBox)
{
    for (const Box& b : boxes()) {
        if (b.w < 2 || b.h < 2)
            continue; // a one-pixel-thin box is a line, below
        QImage ours = blackPicture();
        {
            QPainter qp(&ours);
            QtPainter p(qp);
            p.setPen(RGB_GREEN);
            p.drawEllipse(b.x, b.y, b.w, b.h);
        }
        QImage qt = blackPicture();
        {
            QPainter qp(&qt);
            qp.setRenderHint(QPainter::Antialiasing, false);
            QPen pen(QColor(0, 255, 0));
            pen.setWidth(0);
            qp.setPen(pen);
            qp.setClipRect(QRect(b.x, b.y, b.w, b.h));
            qp.drawEllipse(b.x, b.y, b.w - 1, b.h - 1);
        }
        ASSERT_EQ(ours, qt) << b.x << "," << b.y << " " << b.w << "x" << b.h;
        // And it stays inside its box.
        EXPECT_EQ(countOutside(ours, b.x, b.y, b.w, b.h, RGB_GREEN), 0)
            << "box " << b.x << "," << b.y << " " << b.w << "x" << b.h;
    }
}

TEST(QtPainterGeometry, RectOutlineAndFillCoverExactlyTheirBox)
{
    for (const Box& b : boxes()) {
        QImage image = blackPicture();
        {
            QPainter qp(&image);
            QtPainter p(qp);
            p.setPen(RGB_WHITE);
            p.drawRect(b.x, b.y, b.w, b.h);
            p.fillRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, RGB_BLUE);
        }
        // Nothing outside the box; inside it, the outline white and the rest blue.
        ASSERT_EQ(countOutside(image, b.x, b.y, b.w, b.h, RGB_BLACK), 240 * 320 - visibleArea(b))
            << "box " << b.x << "," << b.y << " " << b.w << "x" << b.h;
        for (int y = std::max(b.y, 0); y < std::min(b.y + b.h, 320); ++y)
            for (int x = std::max(b.x, 0); x < std::min(b.x + b.w, 240); ++x) {
                const bool edge = x == b.x || x == b.x + b.w - 1 || y == b.y || y == b.y + b.h - 1;
                ASSERT_EQ(pixelAt(image, x, y), edge ? RGB_WHITE : RGB_BLUE)
                    << "pixel " << x << "," << y << " of box " << b.x << "," << b.y << " " << b.w << "x" << b.h;
            }
    }
}

TEST(QtPainterGeometry, EmptyAndNegativeSizesDrawNothing)
{
    QImage image = blackPicture();
    {
        QPainter qp(&image);
        QtPainter p(qp);
        p.setPen(RGB_WHITE);
        for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-4, 6}, {6, -4}, {0, 0}}) {
            p.drawRect(50, 50, w, h);
            p.fillRect(50, 50, w, h, RGB_RED);
            p.drawEllipse(50, 50, w, h);
            p.drawText(50, 50, w, h, "x");
        }
    }
    EXPECT_EQ(countColour(image, 0, 0, 240, 320, RGB_BLACK), 240 * 320);
}

} // namespace
