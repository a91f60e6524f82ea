// The window's changed rectangles, compared only where the frame renderer says a frame changed:
// over random frames of every primitive (one call changed, calls added or dropped, texts beyond
// their boxes, records overflowing) they are exactly the rectangles a whole comparison gives, and
// the picture shown is the new frame.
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

} // namespace
