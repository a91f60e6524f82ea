// Small RGB pictures for tests, and their PNG encoding (zlib), to stand in as gamebg.png.
#pragma once

#include <string>
#include <vector>

#include "common/painter.h"

struct TestImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels; // rows top to bottom

    TestImage() = default;
    TestImage(int w, int h, Rgb colour) : width(w), height(h), pixels(size_t(w) * size_t(h), colour) {}
    bool isNull() const { return width <= 0 || height <= 0; }
    void set(int x, int y, Rgb c) { pixels[size_t(y) * size_t(width) + size_t(x)] = c; }
};

// The picture as an 8-bit RGB PNG file's bytes.
std::string encodePng(const TestImage& image);
