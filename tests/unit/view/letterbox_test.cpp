// The one placement of the picture in the window: its scale and letterbox, the picture pixel under a
// window point, and the picture pixels under a window rectangle.
#include <gtest/gtest.h>

#include <algorithm>

#include "desktop/view/device_pixels.h"
#include "desktop/view/picture_placement.h"

namespace {

struct PlacementCase {
    int width, height;
    int x, y, scale;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, LargestWholeScaleCentred)
{
    const PlacementCase& c = GetParam();
    const PicturePlacement p = placePicture(c.width, c.height);
    EXPECT_EQ(p.scale, c.scale);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.width(), 240 * c.scale);
    EXPECT_EQ(p.height(), 320 * c.scale);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, Placement,
                         ::testing::Values(PlacementCase{240, 320, 0, 0, 1}, PlacementCase{480, 640, 0, 0, 2},
                                           PlacementCase{1920, 1080, 600, 60, 3}, // full screen: bars left and right
                                           PlacementCase{500, 700, 10, 30, 2},   // odd room shared out
                                           PlacementCase{481, 640, 0, 0, 2},     // one spare column stays on the right
                                           PlacementCase{1024, 768, 272, 64, 2}, PlacementCase{719, 960, 119, 160, 2},
                                           PlacementCase{100, 100, -70, -110, 1})); // smaller than the picture

struct PointCase {
    int width, height; // the window
    int windowX, windowY;
    int x, y; // the picture pixel
};

class PointToPixel : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointToPixel, GoesThroughTheScaleAndTheLetterbox)
{
    const PointCase& c = GetParam();
    const PicturePoint p = picturePointAt(placePicture(c.width, c.height), c.windowX, c.windowY);
    EXPECT_EQ(p.x, c.x) << c.windowX << "," << c.windowY;
    EXPECT_EQ(p.y, c.y) << c.windowX << "," << c.windowY;
}

INSTANTIATE_TEST_SUITE_P(
    Points, PointToPixel,
    ::testing::Values(PointCase{480, 640, 0, 0, 0, 0}, PointCase{480, 640, 1, 1, 0, 0}, PointCase{480, 640, 2, 3, 1, 1},
                      PointCase{480, 640, 479, 639, 239, 319},
                      // A bar of the letterbox left of or above the picture is outside it, also
                      // within one scale step of its edge (no rounding towards the picture).
                      PointCase{1920, 1080, 599, 500, -1, 146}, PointCase{1920, 1080, 598, 59, -1, -1},
                      PointCase{1920, 1080, 600, 60, 0, 0}, PointCase{1920, 1080, 1319, 1019, 239, 319},
                      PointCase{1920, 1080, 1320, 1020, 240, 320}, PointCase{500, 700, 9, 29, -1, -1},
                      PointCase{500, 700, 10, 30, 0, 0}, PointCase{500, 700, 489, 669, 239, 319},
                      PointCase{500, 700, 490, 670, 240, 320}));

struct AreaCase {
    int width, height; // the window
    WindowRect area;
    PictureRect pixels;
};

class AreaToPixels : public ::testing::TestWithParam<AreaCase> {};

// The picture pixels a window area touches, whole, none of the letterbox's; and back.
TEST_P(AreaToPixels, TakesWholePixelsInsideThePicture)
{
    const AreaCase& c = GetParam();
    const PicturePlacement p = placePicture(c.width, c.height);
    EXPECT_EQ(pictureRectUnder(p, c.area), c.pixels);
    if (c.pixels.width > 0) {
        const WindowRect back = windowRectOf(p, c.pixels);
        EXPECT_EQ(back.width, c.pixels.width * p.scale);
        EXPECT_LE(back.x, std::max(c.area.x, p.x));
        EXPECT_GE(back.x + back.width, std::min(c.area.x + c.area.width, p.x + p.width()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, AreaToPixels,
    ::testing::Values(AreaCase{480, 640, {0, 0, 480, 640}, {0, 0, 240, 320}}, AreaCase{480, 640, {1, 1, 2, 2}, {0, 0, 2, 2}},
                      AreaCase{480, 640, {3, 5, 1, 1}, {1, 2, 1, 1}},
                      AreaCase{1920, 1080, {0, 0, 600, 1080}, {0, 0, 0, 0}},     // the left bar alone
                      AreaCase{1920, 1080, {590, 50, 20, 20}, {0, 0, 4, 4}},     // across the corner
                      AreaCase{1920, 1080, {1300, 1000, 600, 80}, {233, 313, 7, 7}},
                      AreaCase{480, 640, {10, 10, 0, 5}, {0, 0, 0, 0}}));

struct RatioCase {
    double ratio;
    int logicalWidth, logicalHeight;
    DeviceSize device;
    double pointX, pointY;
    DevicePoint point;
    WindowRect logical, deviceOfLogical;
};

class LogicalToDevice : public ::testing::TestWithParam<RatioCase> {};

// Clicks and repaints cross from logical to device pixels: a point to the device pixel under it,
// a repaint's rectangle to every device pixel it touches, and a device rectangle back to logical
// ones that cover it whatever the window system's rounding.
TEST_P(LogicalToDevice, CoversEveryPixelTouched)
{
    const RatioCase& c = GetParam();
    const DeviceSize d = deviceSizeOf(c.logicalWidth, c.logicalHeight, c.ratio);
    EXPECT_EQ(d.width, c.device.width);
    EXPECT_EQ(d.height, c.device.height);
    const DevicePoint p = devicePointAt(c.pointX, c.pointY, c.ratio);
    EXPECT_EQ(p.x, c.point.x);
    EXPECT_EQ(p.y, c.point.y);
    EXPECT_EQ(deviceRectCovering(c.logical, c.ratio), c.deviceOfLogical);
    if (c.logical.empty())
        return;
    const WindowRect back = logicalRectCovering(c.deviceOfLogical, c.ratio);
    EXPECT_LE(back.x, c.logical.x);
    EXPECT_LE(back.y, c.logical.y);
    EXPECT_GE(back.x + back.width, c.logical.x + c.logical.width);
    EXPECT_GE(back.y + back.height, c.logical.y + c.logical.height);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, LogicalToDevice,
    ::testing::Values(RatioCase{1.0, 480, 640, {480, 640}, 10.7, 3.2, {10, 3}, {5, 6, 7, 8}, {5, 6, 7, 8}},
                      RatioCase{1.5, 320, 427, {480, 641}, 10.7, 3.2, {16, 4}, {1, 1, 1, 1}, {1, 1, 2, 2}},
                      RatioCase{2.0, 240, 320, {480, 640}, 0.5, 319.9, {1, 639}, {3, 0, 2, 1}, {6, 0, 4, 2}},
                      RatioCase{2.625, 183, 244, {480, 641}, 182.9, 1.0, {480, 2}, {0, 0, 183, 244}, {0, 0, 481, 641}},
                      RatioCase{0.0, 480, 640, {480, 640}, 2.0, 2.0, {2, 2}, {0, 0, 0, 3}, {0, 0, 0, 0}}));

} // namespace
