// Where the picture sits in the window and which picture pixel a window point falls on: scale and letterbox.
#include <gtest/gtest.h>

#include "platform/scale.h"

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
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, Placement,
                         ::testing::Values(PlacementCase{240, 320, 0, 0, 1}, PlacementCase{480, 640, 0, 0, 2},
                                           PlacementCase{1920, 1080, 600, 60, 3}, // full screen: bars left and right
                                           PlacementCase{500, 700, 10, 30, 2},   // odd room shared out
                                           PlacementCase{481, 640, 0, 0, 2},     // one spare column stays on the right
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

} // namespace
