// Small helpers for the software painter's tests: a black picture and questions about its pixels.
#pragma once

#include <algorithm>
#include <memory>

#include "common/picture.h"

inline std::unique_ptr<Picture> blackPicture()
{
    auto p = std::make_unique<Picture>();
    std::fill(std::begin(p->pixels), std::end(p->pixels), pixelOf(RGB_BLACK));
    return p;
}

inline bool isDrawn(const Picture& p, int x, int y)
{
    return p.at(x, y) != pixelOf(RGB_BLACK);
}

inline int drawnCount(const Picture& p)
{
    return int(std::count_if(std::begin(p.pixels), std::end(p.pixels), [](uint32_t v) { return v != pixelOf(RGB_BLACK); }));
}

inline bool samePixels(const Picture& a, const Picture& b)
{
    return std::equal(std::begin(a.pixels), std::end(a.pixels), std::begin(b.pixels));
}
