// Writing runs of one pixel value into a picture's rows: short stretches, narrow cells and framed boxes.
#pragma once

#include <cstdint>
#include <cstring>
#include <cwchar>

#include "common/picture.h"

namespace pixel_fills {

// Sets `count` pixels from `line` to `value`: four at a time for short stretches (cells, strips,
// text runs), the C library's wide-character fill for long ones.
inline void fillPixels(uint32_t* line, int64_t count, uint32_t value)
{
    if (count < 4) {
        for (int64_t i = 0; i < count; ++i)
            line[i] = value;
        return;
    }
    if (count >= 64) {
        static_assert(sizeof(wchar_t) == sizeof(uint32_t));
        std::wmemset(reinterpret_cast<wchar_t*>(line), wchar_t(value), size_t(count));
        return;
    }
    using FourPixels = uint32_t __attribute__((vector_size(16)));
    const FourPixels four = {value, value, value, value};
    int64_t i = 0;
    for (; i + 4 <= count; i += 4)
        std::memcpy(line + i, &four, sizeof four);
    if (i < count)
        std::memcpy(line + count - 4, &four, sizeof four);
}

// Fills `rows` rows of `width` pixels (4 to 16) from `line` with STORES four-pixel stores a row,
// the last one ending at the row's last pixel (it may overlap the one before).
template <int STORES> inline void fillNarrowRowsWith(uint32_t* line, int rows, int width, uint32_t value)
{
    using FourPixels = uint32_t __attribute__((vector_size(16)));
    const FourPixels four = {value, value, value, value};
    const int last = width - 4;
    const auto fillRow = [&](uint32_t* at) {
        std::memcpy(at, &four, sizeof four);
        if constexpr (STORES > 2)
            std::memcpy(at + 4, &four, sizeof four);
        if constexpr (STORES > 3)
            std::memcpy(at + 8, &four, sizeof four);
        if constexpr (STORES > 1)
            std::memcpy(at + last, &four, sizeof four);
    };
    // Two rows a turn: the loop's own count and test cost as much as a row's stores.
    int row = 0;
    for (; row + 2 <= rows; row += 2, line += 2 * Picture::width) {
        fillRow(line);
        fillRow(line + Picture::width);
    }
    if (row < rows)
        fillRow(line);
}

// Fills `rows` rows of `width` pixels (4 to 16) from `line`: the same four-pixel stores in every
// row, chosen once for the width, for the cells and blocks the screens draw hundreds of.
#if defined(__x86_64__) && !defined(__EMSCRIPTEN__)
// On x86-64 processors with AVX2 (asked at each use: the C library's answer, one load), rows of 9
// to 16 pixels are written in two eight-pixel stores instead of three or four.
#define PELMORA_EIGHT_PIXEL_STORES 1

inline bool haveEightPixelStores()
{
    return __builtin_cpu_supports("avx2");
}

// Fills `rows` rows of `width` pixels (9 to 16) from `line`: the second store ends at the row's last pixel.
[[gnu::target("avx2")]] inline void fillCellRowsInEights(uint32_t* line, int rows, int width, uint32_t value)
{
    using EightPixels = uint32_t __attribute__((vector_size(32)));
    const EightPixels eight = {value, value, value, value, value, value, value, value};
    const int last = width - 8;
    int row = 0;
    for (; row + 2 <= rows; row += 2, line += 2 * Picture::width) {
        std::memcpy(line, &eight, sizeof eight);
        std::memcpy(line + last, &eight, sizeof eight);
        std::memcpy(line + Picture::width, &eight, sizeof eight);
        std::memcpy(line + Picture::width + last, &eight, sizeof eight);
    }
    if (row < rows) {
        std::memcpy(line, &eight, sizeof eight);
        std::memcpy(line + last, &eight, sizeof eight);
    }
}

// writeFramedBox for 9 to 16 pixels wide, each row in two eight-pixel stores.
[[gnu::target("avx2")]] inline void writeFramedBoxInEights(uint32_t* line, int rows, int width, uint32_t border, uint32_t inside)
{
    using EightPixels = uint32_t __attribute__((vector_size(32)));
    uint32_t middle[16];
    for (int i = 0; i < 16; ++i)
        middle[i] = inside;
    middle[0] = border;
    middle[width - 1] = border;
    const int last = width - 8;
    EightPixels left, right;
    std::memcpy(&left, middle, sizeof left);
    std::memcpy(&right, middle + last, sizeof right);
    fillCellRowsInEights(line, 1, width, border);
    line += Picture::width;
    int row = 2;
    for (; row + 2 <= rows; row += 2, line += 2 * Picture::width) {
        std::memcpy(line, &left, sizeof left);
        std::memcpy(line + last, &right, sizeof right);
        std::memcpy(line + Picture::width, &left, sizeof left);
        std::memcpy(line + Picture::width + last, &right, sizeof right);
    }
    if (row < rows) {
        std::memcpy(line, &left, sizeof left);
        std::memcpy(line + last, &right, sizeof right);
        line += Picture::width;
    }
    fillCellRowsInEights(line, 1, width, border);
}
#endif

inline void fillNarrowRows(uint32_t* line, int rows, int width, uint32_t value)
{
#ifdef PELMORA_EIGHT_PIXEL_STORES
    if (width > 8 && haveEightPixelStores()) {
        fillCellRowsInEights(line, rows, width, value);
        return;
    }
#endif
    if (width > 12)
        fillNarrowRowsWith<4>(line, rows, width, value);
    else if (width > 8)
        fillNarrowRowsWith<3>(line, rows, width, value);
    else if (width > 4)
        fillNarrowRowsWith<2>(line, rows, width, value);
    else
        fillNarrowRowsWith<1>(line, rows, width, value);
}

// Writes a box of `width` (6 to 16) by `rows` (3 or more) pixels from `line`: a `border` one pixel
// wide around an `inside` fill, each row in one pass of four-pixel stores of a prebuilt row.
template <int STORES> inline void writeFramedBoxWith(uint32_t* line, int rows, int width, uint32_t border, uint32_t inside)
{
    using FourPixels = uint32_t __attribute__((vector_size(16)));
    uint32_t middle[16];
    for (int i = 0; i < 16; ++i)
        middle[i] = inside;
    middle[0] = border;
    middle[width - 1] = border;
    const int last = width - 4;
    FourPixels m[4];
    std::memcpy(&m[0], middle, sizeof m[0]);
    std::memcpy(&m[1], middle + 4, sizeof m[1]);
    std::memcpy(&m[2], middle + 8, sizeof m[2]);
    std::memcpy(&m[3], middle + last, sizeof m[3]);
    fillNarrowRowsWith<STORES>(line, 1, width, border);
    line += Picture::width;
    const auto middleRow = [&](uint32_t* at) {
        std::memcpy(at, &m[0], sizeof m[0]);
        if constexpr (STORES > 2)
            std::memcpy(at + 4, &m[1], sizeof m[1]);
        if constexpr (STORES > 3)
            std::memcpy(at + 8, &m[2], sizeof m[2]);
        std::memcpy(at + last, &m[3], sizeof m[3]);
    };
    // Two rows a turn, as for the plain fills (a stack of blocks is a hundred rows and more).
    int row = 2;
    for (; row + 2 <= rows; row += 2, line += 2 * Picture::width) {
        middleRow(line);
        middleRow(line + Picture::width);
    }
    if (row < rows) {
        middleRow(line);
        line += Picture::width;
    }
    fillNarrowRowsWith<STORES>(line, 1, width, border);
}

[[gnu::noinline]] inline void writeFramedBox(uint32_t* line, int rows, int width, uint32_t border, uint32_t inside)
{
#ifdef PELMORA_EIGHT_PIXEL_STORES
    if (width > 8 && haveEightPixelStores()) {
        writeFramedBoxInEights(line, rows, width, border, inside);
        return;
    }
#endif
    if (width > 12)
        writeFramedBoxWith<4>(line, rows, width, border, inside);
    else if (width > 8)
        writeFramedBoxWith<3>(line, rows, width, border, inside);
    else
        writeFramedBoxWith<2>(line, rows, width, border, inside);
}

} // namespace pixel_fills
