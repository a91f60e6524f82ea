// The window's changed rectangles, compared only where the frame renderer says a frame changed:
// over random frames of every primitive (one call changed, calls added or dropped, texts beyond
// their boxes, records overflowing) they are exactly the rectangles a whole comparison gives, and
// the picture shown is the new frame; the rectangles of the renderer's spans alone, uncompared,
// take in every pixel that changed.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "desktop/view/picture_changes.h"
#include "render/frame.h"
#include "tests/unit/render/random_frames.h"

namespace {

TEST(FrameChanges, GiveTheRectanglesOfAWholeComparison)
{
    std::mt19937 random(11);
    const auto bg = paint_calls::noise();
    FrameRenderer renderer(*bg);
    auto shown = std::make_unique<Picture>(*bg); // the background before the first frame
    auto reference = std::make_unique<Picture>(*bg);
    std::vector<paint_calls::Call> calls;
    for (int round = 0; round < 300; ++round) {
        paint_calls::changeFrame(calls, random, round);
        renderer.render([&](Painter& p) { paint_calls::draw(calls, p); });
        const PictureChanges changes = takeChanges(*shown, renderer.frame(), renderer.changed());
        const PictureChanges expected = takeChanges(*reference, renderer.frame());
        ASSERT_EQ(changes.count, expected.count) << "round " << round;
        for (int i = 0; i < changes.count; ++i)
            ASSERT_EQ(changes.rects[i], expected.rects[i]) << "round " << round << ", rectangle " << i;
        ASSERT_EQ(std::memcmp(shown->pixels, renderer.frame().pixels, sizeof shown->pixels), 0) << "round " << round;
    }
}

TEST(FrameChanges, RectanglesOfTheSpansTakeInEveryChangedPixel)
{
    std::mt19937 random(23);
    const auto bg = paint_calls::noise();
    FrameRenderer renderer(*bg);
    auto before = std::make_unique<Picture>(*bg);
    std::vector<paint_calls::Call> calls;
    for (int round = 0; round < 300; ++round) {
        paint_calls::changeFrame(calls, random, round);
        renderer.render([&](Painter& p) { paint_calls::draw(calls, p); });
        const PictureChanges changes = changesWithin(renderer.changed());
        for (int y = 0; y < PICTURE_HEIGHT; ++y)
            for (int x = 0; x < PICTURE_WIDTH; ++x) {
                if (before->row(y)[x] == renderer.frame().row(y)[x])
                    continue;
                bool inside = false;
                for (int i = 0; i < changes.count && !inside; ++i) {
                    const PictureRect& r = changes.rects[i];
                    inside = x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
                }
                ASSERT_TRUE(inside) << "round " << round << ", pixel " << x << "," << y;
            }
        *before = renderer.frame();
    }
}

} // namespace
