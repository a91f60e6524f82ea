// How each kind of PNG pixel lands in the picture: expanded to 8-bit RGB and composed over black,
// with the rounding gamebg.png has always been shown with (16-bit samples, palettes, transparency).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct PngPaletteEntry {
    uint8_t red, green, blue;
};

// What a decoded row means: the file's colour type and bit depth, its palette and transparency.
struct PngPixelFormat {
    int colourType = 0; // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA (as in the PNG header)
    int bitDepth = 8;   // 1, 2, 4, 8 or 16
    const PngPaletteEntry* palette = nullptr;
    int paletteSize = 0;
    const uint8_t* paletteAlpha = nullptr; // alpha of the first paletteAlphaCount entries (tRNS)
    int paletteAlphaCount = 0;
    bool hasColourKey = false; // grey or RGB: the tRNS sample values that are transparent
    uint16_t keyGrey = 0, keyRed = 0, keyGreen = 0, keyBlue = 0;
};

// Converts rows as libpng hands them out with packing on: one byte a sample up to 8 bits (the
// sample value, not scaled), two big-endian bytes a sample at 16 bits, channels interleaved.
class PngPixelConverter {
public:
    explicit PngPixelConverter(const PngPixelFormat& format);
    // Writes `count` picture pixels (0xffRRGGBB) for the first `count` pixels of `row`.
    void convertRow(const unsigned char* row, int count, uint32_t* out) const;

private:
    PngPixelFormat format_;
    // Grey up to 8 bits and palette images: the picture pixel of every sample value.
    std::array<uint32_t, 256> lookup_{};
    bool useLookup_ = false;
};

// The roundings of the composition, exposed for tests.
// c * a / 255 rounded to nearest (an 8-bit sample times its alpha).
uint8_t premultiply8(uint8_t c, uint8_t a);
// A 16-bit sample to 8 bits: v / 257 rounded to nearest.
uint8_t sixteenToEight(uint16_t v);
// c * a / 65535 rounded to nearest (a 16-bit sample times its alpha), 0 when a is 0.
uint16_t premultiply16(uint16_t c, uint16_t a);
