// The picture in the window (its placement: tests/unit/platform/letterbox_test.cpp): the window painted rectangle by rectangle
// (changed ones, exposed ones at any alignment) giving exactly the pixels of one whole paint.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "desktop/view/picture_changes.h"
#include "platform/picture_image.h"
#include "platform/picture_paint.h"

namespace {

// A picture of noise, different in every pixel's neighbourhood, so any misplaced pixel shows.
std::unique_ptr<Picture> noise(unsigned seed)
{
    auto picture = std::make_unique<Picture>();
    std::mt19937 random(seed);
    for (uint32_t& p : picture->pixels)
        p = 0xff000000u | (random() & 0xffffffu);
    return picture;
}

QImage windowPainted(QSize size, const Picture& picture, const std::vector<QRect>& areas, const QImage& start)
{
    QImage window = start.isNull() ? QImage(size, QImage::Format_RGB32) : start;
    if (start.isNull())
        window.fill(0xff123456u);
    QPainter painter(&window);
    const PicturePlacement placement = placePicture(size.width(), size.height());
    for (const QRect& area : areas) {
        painter.setClipRect(area);
        paintPictureArea(painter, imageOfPicture(picture), placement, area);
    }
    return window;
}

TEST(PictureInWindow, ChangedRectanglesPaintedAloneGiveTheWholePicture)
{
    for (QSize size : {QSize(240, 320), QSize(480, 640), QSize(800, 1000), QSize(1000, 700)}) {
        const QRect all(QPoint(0, 0), size);
        const std::unique_ptr<Picture> first = noise(1);
        std::unique_ptr<Picture> next = std::make_unique<Picture>(*first);
        // A few blocks and lone pixels change, as a game step does.
        for (int y = 40; y < 55; ++y)
            for (int x = 15; x < 30; ++x)
                next->row(y)[x] ^= 0x00ffffffu;
        next->row(300)[239] ^= 0x00ff00ffu;
        next->row(0)[0] ^= 0x0000ff00u;
        next->row(150)[100] ^= 0x00ff0000u;
        const QImage before = windowPainted(size, *first, {all}, QImage());
        auto shown = std::make_unique<Picture>(*first);
        const PictureChanges changes = takeChanges(*shown, *next);
        std::vector<QRect> areas;
        const PicturePlacement placement = placePicture(size.width(), size.height());
        for (int i = 0; i < changes.count; ++i)
            areas.push_back(widgetRectOf(placement, changes.rects[i]));
        EXPECT_GE(changes.count, 2);
        EXPECT_EQ(windowPainted(size, *shown, areas, before), windowPainted(size, *next, {all}, QImage()))
            << size.width() << " x " << size.height();
    }
}

// An expose of any part of the window, at any alignment with the scale, inside or across the
// picture's edge: painted, it is the whole paint there.
TEST(PictureInWindow, AnyExposedAreaIsTheWholePaintThere)
{
    std::mt19937 random(3);
    const std::unique_ptr<Picture> picture = noise(2);
    for (QSize size : {QSize(240, 320), QSize(720, 960), QSize(1000, 700)}) {
        const QImage whole = windowPainted(size, *picture, {QRect(QPoint(0, 0), size)}, QImage());
        for (int i = 0; i < 40; ++i) {
            const int x = int(random() % unsigned(size.width()));
            const int y = int(random() % unsigned(size.height()));
            const QRect area(x, y, 1 + int(random() % unsigned(size.width() - x)),
                             1 + int(random() % unsigned(size.height() - y)));
            const QImage part = windowPainted(size, *picture, {area}, QImage());
            for (int py = area.top(); py <= area.bottom(); ++py)
                for (int px = area.left(); px <= area.right(); ++px)
                    ASSERT_EQ(part.pixel(px, py), whole.pixel(px, py))
                        << size.width() << " x " << size.height() << ", area " << area.x() << "," << area.y() << " "
                        << area.width() << " x " << area.height() << ", pixel " << px << "," << py;
        }
    }
}

} // namespace
