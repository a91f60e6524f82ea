// The frame renderer keeps its last frame and sets back only what that frame drew: every frame of a
// random sequence (calls repeated, changed in place, added, dropped, coloured anew, beyond the
// picture, more than a record keeps, a screen at rest and one that keeps changing) is the frame a
// plain painter draws straight over the background, over a picture background and over a
// one-colour one, with and without a record for the caller, and the caller's record holds the
// frame's calls.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "render/frame.h"
#include "render/paint_record.h"
#include "render/software_painter.h"
#include "tests/unit/render/random_paint_calls.h"

namespace {

using paint_calls::Call;
using paint_calls::draw;
using paint_calls::noise;

Call randomCall(std::mt19937& random)
{
    // "J" reaches left of its pen position; " 7" is a count as the boards draw it; the long line
    // is clipped to small boxes. Held and joined cells (an outline or fill and the fill one pixel
    // in) come up too.
    static const char* const texts[] = {" 7", "J", "+", "Jump 7", "ffi office", "A very long line of text here", "", "\xc3\xa9t\xc3\xa9"};
    return paint_calls::randomCall(random, texts, 40, 3);
}

std::unique_ptr<Picture> oneColour()
{
    auto picture = std::make_unique<Picture>();
    for (uint32_t& p : picture->pixels)
        p = pixelOf(Rgb{20, 40, 60});
    return picture;
}

// Changes the last frame's calls a little, or not at all, or a lot.
void change(std::vector<Call>& calls, std::mt19937& random, int round)
{
    const int how = int(random() % 9);
    if (calls.empty() || how == 0) {
        calls.insert(calls.begin() + long(random() % (calls.size() + 1)), randomCall(random));
    } else if (how == 1) {
        calls.erase(calls.begin() + long(random() % calls.size()));
    } else if (how == 2) {
        calls[random() % calls.size()].colour = RGB_YELLOW;
    } else if (how == 3) {
        // A run of calls changed in place, as the banner's circles change.
        for (size_t i = random() % calls.size(), n = 0; i < calls.size() && n < 20; ++i, ++n)
            calls[i] = randomCall(random);
    } else if (how == 4 && round % 40 == 7) {
        calls.insert(calls.end(), PaintRecord::MAX_CALLS + 1, randomCall(random));
    } else if (how == 5 && calls.size() > PaintRecord::MAX_CALLS) {
        calls.resize(30);
    } else if (how == 6) {
        const Call framed = randomCall(random);
        calls.push_back({1, framed.x, framed.y, 13, 13, framed.colour, ""});
        calls.push_back({2, framed.x + 1, framed.y + 1, 11, 11, RGB_BLUE, ""});
    } else if (how == 7) {
        // At rest: the same calls again.
    } else {
        calls[random() % calls.size()] = randomCall(random);
    }
}

TEST(KeptFrame, EveryFrameIsTheOneAPlainPainterDrawsOverTheBackground)
{
    for (const bool picture : {true, false}) {
        for (const bool withRecord : {false, true}) {
            SCOPED_TRACE(std::string(picture ? "picture" : "one colour") + (withRecord ? ", record" : ", no record"));
            std::mt19937 random(picture * 2 + withRecord + 5);
            const auto bg = picture ? noise() : oneColour();
            FrameRenderer kept(*bg);
            const auto record = std::make_unique<PaintRecord>();
            std::vector<Call> calls;
            for (int round = 0; round < 400; ++round) {
                change(calls, random, round);
                const auto paint = [&](Painter& p) { draw(calls, p); };
                kept.render(paint, withRecord ? record.get() : nullptr);
                // The reference: the calls drawn straight over the background by a plain painter.
                const auto fresh = std::make_unique<Picture>(*bg);
                const auto freshRecord = std::make_unique<PaintRecord>();
                SoftwarePainter plain(*fresh);
                plain.keepCallsIn(freshRecord.get());
                paint(plain);
                plain.finish();
                ASSERT_EQ(std::memcmp(kept.frame().pixels, fresh->pixels, sizeof(Picture::pixels)), 0) << "round " << round;
                if (withRecord) {
                    ASSERT_EQ(record->whole(), freshRecord->whole()) << "round " << round;
                    ASSERT_TRUE(record->sameCalls(*freshRecord)) << "round " << round;
                }
            }
        }
    }
}

} // namespace
