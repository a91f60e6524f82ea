// The 240 x 320 picture every screen is drawn into: RGB32 pixels (0xffRRGGBB), rows top to bottom;
// built with PELMORA_PICTURE_RGBA (the web build), pixels are 0xffBBGGRR, so that a little-endian
// memory holds the bytes R, G, B, A a canvas's ImageData takes.
#pragma once

#include <cstdint>

#include "common/screen.h"

struct Picture {
    static constexpr int width = PICTURE_WIDTH;
    static constexpr int height = PICTURE_HEIGHT;
    uint32_t pixels[PICTURE_WIDTH * PICTURE_HEIGHT] = {};

    uint32_t* row(int y) { return pixels + y * width; }
    const uint32_t* row(int y) const { return pixels + y * width; }
    uint32_t at(int x, int y) const { return pixels[y * width + x]; }
};

// The picture's value of an opaque colour.
constexpr uint32_t pixelOf(Rgb c)
{
#ifdef PELMORA_PICTURE_RGBA
    return 0xff000000u | uint32_t(c.b) << 16 | uint32_t(c.g) << 8 | uint32_t(c.r);
#else
    return 0xff000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
#endif
}
