// The cell fills and framed boxes write exactly their box, in each of their store patterns: the
// four-pixel stores every x86-64 and the web build have, and the eight-pixel ones used with AVX2.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "render/pixel_fills.h"

namespace {

constexpr uint32_t GROUND = 0xff102030u, BORDER = 0xffff0000u, INSIDE = 0xff0000ffu;

// The picture with a box of w x h at (x, y) as it should be: `framed` draws a border around the inside.
std::unique_ptr<Picture> expected(int x, int y, int w, int h, bool framed)
{
    auto p = std::make_unique<Picture>();
    for (uint32_t& v : p->pixels)
        v = GROUND;
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const bool edge = r == 0 || r == h - 1 || c == 0 || c == w - 1;
            p->pixels[(y + r) * Picture::width + x + c] = framed && !edge ? INSIDE : BORDER;
        }
    return p;
}

std::unique_ptr<Picture> ground()
{
    auto p = std::make_unique<Picture>();
    for (uint32_t& v : p->pixels)
        v = GROUND;
    return p;
}

template <class Draw> void expectBox(int x, int y, int w, int h, bool framed, const std::string& how, Draw draw)
{
    const auto picture = ground();
    draw(picture->row(y) + x);
    const auto want = expected(x, y, w, h, framed);
    if (std::memcmp(picture->pixels, want->pixels, sizeof want->pixels) == 0)
        return;
    for (int i = 0; i < Picture::width * Picture::height; ++i)
        ASSERT_EQ(picture->pixels[i], want->pixels[i])
            << how << ": " << w << " x " << h << ", pixel " << i % Picture::width << "," << i / Picture::width;
}

TEST(PixelFills, CellsAndFramedBoxesCoverExactlyTheirBoxInEveryStorePattern)
{
    using namespace pixel_fills;
    for (int w = 4; w <= 16; ++w)
        for (int h = 1; h <= 9; ++h) {
            const int x = 3 + w, y = 5 + h;
            expectBox(x, y, w, h, false, "cells", [&](uint32_t* at) { fillNarrowRows(at, h, w, BORDER); });
            if (w > 12)
                expectBox(x, y, w, h, false, "four stores", [&](uint32_t* at) { fillNarrowRowsWith<4>(at, h, w, BORDER); });
            if (w > 8 && w <= 12)
                expectBox(x, y, w, h, false, "three stores", [&](uint32_t* at) { fillNarrowRowsWith<3>(at, h, w, BORDER); });
            if (w >= 6 && h >= 3) {
                expectBox(x, y, w, h, true, "framed", [&](uint32_t* at) { writeFramedBox(at, h, w, BORDER, INSIDE); });
                const int stores = w > 12 ? 4 : w > 8 ? 3 : 2;
                expectBox(x, y, w, h, true, "framed, four-pixel stores", [&](uint32_t* at) {
                    if (stores == 4)
                        writeFramedBoxWith<4>(at, h, w, BORDER, INSIDE);
                    else if (stores == 3)
                        writeFramedBoxWith<3>(at, h, w, BORDER, INSIDE);
                    else
                        writeFramedBoxWith<2>(at, h, w, BORDER, INSIDE);
                });
            }
#ifdef PELMORA_EIGHT_PIXEL_STORES
            if (w > 8 && haveEightPixelStores()) {
                expectBox(x, y, w, h, false, "eight-pixel stores", [&](uint32_t* at) { fillCellRowsInEights(at, h, w, BORDER); });
                if (h >= 3)
                    expectBox(x, y, w, h, true, "framed, eight-pixel stores",
                              [&](uint32_t* at) { writeFramedBoxInEights(at, h, w, BORDER, INSIDE); });
            }
#endif
        }
}

} // namespace
