// Frames compared only where their drawing calls differ: random frames of every primitive, one call
// changed, calls added or dropped, texts beyond their boxes, records overflowing, all give exactly
// the rectangles a whole comparison gives, and the picture shown is the new frame.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "desktop/view/frame_changes.h"
#include "render/frame.h"
#include "tests/unit/render/random_paint_calls.h"

namespace {

using paint_calls::Call;
using paint_calls::draw;

Call randomCall(std::mt19937& random)
{
    // "J" reaches a pixel left of its pen position: out of its box when it begins a text.
    static const char* const texts[] = {"0", "J", "Jump 7", "Score: 120", "ffi office", "A very long line of text here", ""};
    return paint_calls::randomCall(random, texts, 60, 5);
}

TEST(FrameChanges, GivesTheRectanglesOfAWholeComparison)
{
    std::mt19937 random(11);
    const auto bg = paint_calls::noise();
    FrameRenderer renderer(*bg);
    FrameChanges frameChanges;
    auto shown = std::make_unique<Picture>(*bg); // any picture before the first frame
    auto reference = std::make_unique<Picture>(*bg);
    std::vector<Call> calls;
    for (int round = 0; round < 300; ++round) {
        // Change the last frame's calls a little: one changed, some added, some dropped, or,
        // now and then, more calls than a record keeps.
        const int how = int(random() % 6);
        if (calls.empty() || how == 0)
            calls.push_back(randomCall(random));
        else if (how == 1)
            calls.erase(calls.begin() + long(random() % calls.size()));
        else if (how == 5 && round % 50 == 7)
            calls.insert(calls.end(), PaintRecord::MAX_CALLS + 1, randomCall(random));
        else if (how == 4 && calls.size() > PaintRecord::MAX_CALLS)
            calls.resize(20);
        else
            calls[random() % calls.size()] = randomCall(random);
        renderer.render([&](Painter& p) { draw(calls, p); }, frameChanges.nextRecord());
        const PictureChanges changes = frameChanges.take(*shown, renderer.frame());
        const PictureChanges expected = takeChanges(*reference, renderer.frame());
        ASSERT_EQ(changes.count, expected.count) << "round " << round;
        for (int i = 0; i < changes.count; ++i)
            ASSERT_EQ(changes.rects[i], expected.rects[i]) << "round " << round << ", rectangle " << i;
        ASSERT_EQ(std::memcmp(shown->pixels, renderer.frame().pixels, sizeof shown->pixels), 0) << "round " << round;
    }
}

} // namespace
