// The changed rectangles of a frame: none, one pixel, bands near and far, the whole picture, more
// bands than rectangles, and random changes always covered, with the shown picture brought up to date.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

#include "desktop/view/picture_changes.h"

// Runs takeChanges on pairs of pictures and checks both of its results: the rectangles it returns,
// and the shown picture, which must end up byte for byte equal to the next one. One table of cases
// feeds two parameterized tests, with and without candidate spans, so a case's rectangles must
// hold for both. The random test has no expected list and checks rules instead: coverage, bounds
// and row order.
void PrintTo(const PictureRect& r, std::ostream* out)
{
    *out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}

namespace {

struct Pixel {
    int x, y;
};

// The rectangles are compared by index, so they must be listed in the order takeChanges returns
// them, top to bottom.
struct ChangeCase {
    const char* what;
    std::vector<Pixel> changed;
    std::vector<PictureRect> rects;
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.what;
}

// Right and bottom edges are exclusive: {30, 10, 171, 7} covers x 30 to 200 and y 10 to 16. Only
// the first count entries of rects are looked at.
bool covered(const PictureChanges& changes, int x, int y)
{
    for (int i = 0; i < changes.count; ++i) {
        const PictureRect& r = changes.rects[i];
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height)
            return true;
    }
    return false;
}

class TakeChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(TakeChanges, FindsTheBoundingRectanglesAndCopiesThem)
{
    const ChangeCase& c = GetParam();
    auto shown = std::make_unique<Picture>();
    auto next = std::make_unique<Picture>();
    for (uint32_t& p : shown->pixels)
        p = 0xff000000u;
    *next = *shown;
    for (Pixel p : c.changed)
        next->row(p.y)[p.x] = 0xffffffffu;
    const PictureChanges changes = takeChanges(*shown, *next);
    // Must stop the test on a mismatch, since the loop below indexes the expected list by the
    // returned count.
    ASSERT_EQ(changes.count, int(c.rects.size())) << c.what;
    for (int i = 0; i < changes.count; ++i)
        EXPECT_EQ(changes.rects[i], c.rects[size_t(i)]) << c.what << ", rectangle " << i;
    EXPECT_EQ(std::memcmp(shown->pixels, next->pixels, sizeof next->pixels), 0) << c.what;
}

// Compared only within candidate spans, whole rows or just the changed pixels, the same rectangles.
TEST_P(TakeChanges, FindsTheSameWithinCandidateSpans)
{
    const ChangeCase& c = GetParam();
    // One object serves both passes, so the tight pass has to clear what setAll left before it
    // adds its own spans.
    auto spans = std::make_unique<RowSpans>();
    for (bool tight : {false, true}) {
        auto shown = std::make_unique<Picture>();
        auto next = std::make_unique<Picture>();
        for (Pixel p : c.changed)
            next->row(p.y)[p.x] = 0xffffffffu;
        // Each changed pixel becomes a span one pixel wide and high, with exclusive ends. The case
        // without changes leaves the spans empty and must give no rectangles.
        if (tight) {
            spans->clear();
            for (Pixel p : c.changed)
                spans->add(p.x, p.y, p.x + 1, p.y + 1);
        } else {
            spans->setAll();
        }
        const PictureChanges changes = takeChanges(*shown, *next, *spans);
        ASSERT_EQ(changes.count, int(c.rects.size())) << c.what << (tight ? ", tight" : ", whole rows");
        for (int i = 0; i < changes.count; ++i)
            EXPECT_EQ(changes.rects[i], c.rects[size_t(i)]) << c.what << ", rectangle " << i;
        EXPECT_EQ(std::memcmp(shown->pixels, next->pixels, sizeof next->pixels), 0) << c.what;
    }
}

// Rows 5, 25 and so on to 305, 16 in all. The column wraps at the width, so row 245 is back at x =
// 5. The last nine rows, 145 to 305, therefore span x 5 to 225, which gives the final rectangle
// 221 x 161.
std::vector<Pixel> everyTwentiethRow()
{
    std::vector<Pixel> pixels;
    for (int y = 5; y < Picture::height; y += 20)
        pixels.push_back({y % Picture::width, y});
    return pixels;
}

std::vector<Pixel> wholePicture()
{
    std::vector<Pixel> pixels;
    for (int y = 0; y < Picture::height; ++y)
        for (int x = 0; x < Picture::width; ++x)
            pixels.push_back({x, y});
    return pixels;
}

// The joining cases bracket the gap: rows 10 and 16, with five unchanged rows between, become one
// rectangle of 171 x 7, while rows 10 and 19, with eight between, stay apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeChanges,
    ::testing::Values(
        ChangeCase{"nothing", {}, {}},
        ChangeCase{"one pixel", {{17, 203}}, {{17, 203, 1, 1}}},
        ChangeCase{"the corners", {{0, 0}, {239, 319}}, {{0, 0, 1, 1}, {239, 319, 1, 1}}},
        ChangeCase{"rows closer than the gap join", {{30, 10}, {200, 16}}, {{30, 10, 171, 7}}},
        ChangeCase{"rows the gap apart do not", {{30, 10}, {200, 19}}, {{30, 10, 1, 1}, {200, 19, 1, 1}}},
        ChangeCase{"the whole picture", wholePicture(), {{0, 0, 240, 320}}},
        // 16 bands: the first seven as they are, the eighth takes in the rest.
        ChangeCase{"more bands than rectangles",
                   everyTwentiethRow(),
                   {{5, 5, 1, 1}, {25, 25, 1, 1}, {45, 45, 1, 1}, {65, 65, 1, 1}, {85, 85, 1, 1}, {105, 105, 1, 1},
                    {125, 125, 1, 1}, {5, 145, 221, 161}}}));

// Random scatters of changes, dense and sparse: every changed pixel lies in a rectangle, the
// rectangles lie in the picture, top to bottom without sharing rows, and the picture shown is the new one.
TEST(TakeChangesRandom, EveryChangedPixelIsSent)
{
    // The fixed seed repeats the same scatters on every run, so a reported round can be
    // reproduced.
    std::mt19937 random(7);
    auto shown = std::make_unique<Picture>();
    auto next = std::make_unique<Picture>();
    for (int round = 0; round < 200; ++round) {
        *next = *shown;
        // From 0 to 59 flips. A pixel drawn twice is flipped back, so changes are found by
        // comparing pictures, not by remembering positions.
        const int count = int(random() % 60);
        for (int i = 0; i < count; ++i)
            next->pixels[random() % (Picture::width * Picture::height)] ^= 0x00ffffffu;
        // takeChanges overwrites the shown picture, so the old pixels must be copied first.
        auto before = std::make_unique<Picture>(*shown);
        const PictureChanges changes = takeChanges(*shown, *next);
        for (int y = 0; y < Picture::height; ++y)
            for (int x = 0; x < Picture::width; ++x)
                if (before->at(x, y) != next->at(x, y)) {
                    ASSERT_TRUE(covered(changes, x, y)) << "round " << round << ": (" << x << ", " << y << ")";
                }
        // First row free below the previous rectangle: one at y = 10 with height 7 sets it to 17,
        // and the next may not start higher.
        int below = 0;
        for (int i = 0; i < changes.count; ++i) {
            const PictureRect& r = changes.rects[i];
            EXPECT_TRUE(r.x >= 0 && r.width > 0 && r.x + r.width <= Picture::width);
            EXPECT_TRUE(r.y >= below && r.height > 0 && r.y + r.height <= Picture::height);
            below = r.y + r.height;
        }
        ASSERT_EQ(std::memcmp(shown->pixels, next->pixels, sizeof next->pixels), 0) << "round " << round;
    }
}

} // namespace
