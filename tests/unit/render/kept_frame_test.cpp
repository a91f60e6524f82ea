// The frame renderer keeps its last frame, sets back only what that frame drew, draws again only the
// calls that changed or touch what did, and says where the new frame changed: every frame of a random sequence (calls repeated, changed in place, added,
// dropped, coloured anew, beyond the picture, more than a record keeps, a screen at rest and one
// that keeps changing) is the frame a plain painter draws straight over the background, over a
// picture background and over a one-colour one, and every pixel that differs from the frame
// before lies inside the spans the renderer gives.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "render/frame.h"
#include "render/software_painter.h"
#include "tests/unit/render/random_frames.h"

namespace {

using paint_calls::Call;
using paint_calls::draw;

std::unique_ptr<Picture> oneColour()
{
    auto picture = std::make_unique<Picture>();
    for (uint32_t& p : picture->pixels)
        p = pixelOf(Rgb{20, 40, 60});
    return picture;
}

TEST(KeptFrame, EveryFrameIsTheOneAPlainPainterDrawsAndItsChangesAreNoted)
{
    for (const bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "picture" : "one colour");
        std::mt19937 random(picture ? 7 : 5);
        const auto bg = picture ? paint_calls::noise() : oneColour();
        FrameRenderer kept(*bg);
        auto before = std::make_unique<Picture>(*bg);
        std::vector<Call> calls;
        long changedRows = 0;
        for (int round = 0; round < 400; ++round) {
            paint_calls::changeFrame(calls, random, round);
            const auto paint = [&](Painter& p) { draw(calls, p); };
            kept.render(paint);
            // The reference: the calls drawn straight over the background by a plain painter.
            const auto fresh = std::make_unique<Picture>(*bg);
            SoftwarePainter plain(*fresh);
            paint(plain);
            plain.finish();
            ASSERT_EQ(std::memcmp(kept.frame().pixels, fresh->pixels, sizeof(Picture::pixels)), 0) << "round " << round;
            // Every pixel that changed is inside its row's span.
            const RowSpans& changed = kept.changed();
            for (int y = 0; y < PICTURE_HEIGHT; ++y) {
                const bool inRows = y >= changed.firstRow && y < changed.endRow;
                for (int x = 0; x < PICTURE_WIDTH; ++x)
                    if (before->row(y)[x] != fresh->row(y)[x])
                        ASSERT_TRUE(inRows && x >= changed.left[y] && x < changed.right[y])
                            << "round " << round << ", pixel " << x << "," << y;
                changedRows += inRows && changed.left[y] < changed.right[y];
            }
            std::memcpy(before->pixels, fresh->pixels, sizeof(Picture::pixels));
        }
        // Far fewer rows than all of them: the spans say something.
        EXPECT_LT(changedRows, 400L * PICTURE_HEIGHT / 2);
    }
}

} // namespace
