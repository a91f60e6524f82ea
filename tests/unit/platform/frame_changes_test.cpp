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

namespace {

struct Call {
    int kind; // 0 pen, 1 rect, 2 fill, 3 ellipse, 4 text
    int x, y, w, h;
    Rgb colour;
    std::string text;
};

void draw(const std::vector<Call>& calls, Painter& p)
{
    for (const Call& c : calls) {
        switch (c.kind) {
        case 0: p.setPen(c.colour); break;
        case 1: p.drawRect(c.x, c.y, c.w, c.h); break;
        case 2: p.fillRect(c.x, c.y, c.w, c.h, c.colour); break;
        case 3: p.drawEllipse(c.x, c.y, c.w, c.h); break;
        default: p.drawText(c.x, c.y, c.w, c.h, c.text); break;
        }
    }
}

Call randomCall(std::mt19937& random)
{
    // "J" reaches a pixel left of its pen position: out of its box when it begins a text.
    static const char* const texts[] = {"0", "J", "Jump 7", "Score: 120", "ffi office", "A very long line of text here", ""};
    const Rgb colours[] = {RGB_WHITE, RGB_RED, RGB_BLUE, RGB_CYAN, RGB_BLACK};
    Call c;
    c.kind = int(random() % 5);
    // Mostly inside the picture, sometimes across its edges or with negative sizes.
    c.x = int(random() % 280) - 20;
    c.y = int(random() % 360) - 20;
    c.w = int(random() % 60) - 5;
    c.h = int(random() % 60) - 5;
    c.colour = colours[random() % 5];
    c.text = texts[random() % std::size(texts)];
    return c;
}

Picture background()
{
    Picture picture;
    for (int i = 0; i < Picture::width * Picture::height; ++i)
        picture.pixels[i] = 0xff000000u | uint32_t(i * 2654435761u >> 8);
    return picture;
}

TEST(FrameChanges, GivesTheRectanglesOfAWholeComparison)
{
    std::mt19937 random(11);
    const auto bg = std::make_unique<Picture>(background());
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
