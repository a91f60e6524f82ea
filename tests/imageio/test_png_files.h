// PNG files of every colour type, bit depth and transparency for decoder tests, written by libpng.
#pragma once

#include <cstdint>
#include <string>

struct TestPng {
    const char* name;
    int width, height;
    int colourType; // 0 grey, 2 RGB, 3 palette, 4 grey + alpha, 6 RGBA
    int bitDepth;
    bool interlaced = false;
    int paletteSize = 0;       // palette images: entries (indices may go beyond them)
    int paletteAlphaCount = 0; // palette images: entries with an alpha (tRNS)
    bool colourKey = false;    // grey and RGB: a tRNS colour that some pixels have
    uint32_t seed = 1;
    bool omitKeyChunk = false; // the same pixels as with colourKey, but no tRNS chunk
};

// True when the pattern gives the pixel at `shown` (its index in the visible top-left part, as
// y * min(width, 240) + x) the colour key.
inline bool hasKeyColour(const TestPng& spec, long shown)
{
    return spec.colourKey && shown >= 0 && shown % 7 == 3;
}

// The file's bytes. Within the top-left 240 x 320, the samples walk through every value a depth
// allows (and every sample and alpha pair at 8 bits); 16-bit colour and alpha are random with
// their extremes mixed in.
std::string makeTestPng(const TestPng& spec);
