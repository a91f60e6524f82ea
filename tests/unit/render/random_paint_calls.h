// Random drawing calls for the tests that compare frames drawn two ways: the calls, how to draw them, a noisy picture.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/painter.h"
#include "common/picture.h"

namespace paint_calls {

struct Call {
    int kind; // 0 pen, 1 rect, 2 fill, 3 ellipse, 4 text
    int x, y, w, h;
    Rgb colour;
    std::string text;
};

inline void draw(const std::vector<Call>& calls, Painter& p)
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

// A call of any kind, mostly inside the picture, sometimes across its edges, now and then with a
// negative size (sides from -`under` to `sides` - `under` - 1), its text one of `texts`.
template <std::size_t N>
Call randomCall(std::mt19937& random, const char* const (&texts)[N], int sides, int under)
{
    const Rgb colours[] = {RGB_WHITE, RGB_RED, RGB_BLUE, RGB_CYAN, RGB_BLACK};
    Call c;
    c.kind = int(random() % 5);
    c.x = int(random() % 280) - 20;
    c.y = int(random() % 360) - 20;
    c.w = int(random() % unsigned(sides)) - under;
    c.h = int(random() % unsigned(sides)) - under;
    c.colour = colours[random() % 5];
    c.text = texts[random() % N];
    return c;
}

// A picture of which no two neighbouring pixels are alike.
inline std::unique_ptr<Picture> noise()
{
    auto picture = std::make_unique<Picture>();
    for (int i = 0; i < Picture::width * Picture::height; ++i)
        picture->pixels[i] = 0xff000000u | uint32_t(i * 2654435761u >> 8);
    return picture;
}

} // namespace paint_calls
