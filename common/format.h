// Number formatting for screen texts, independent of the C library's locale and allocation-free.
#pragma once

#include <cstddef>
#include <string_view>

// A small fixed buffer holding one formatted text.
struct TextBuffer {
    char data[64] = {};
    std::size_t length = 0;
    std::string_view view() const { return {data, length}; }
    void append(std::string_view s);
    // printf "%Nd": the decimal value right-aligned in a field of at least `width` characters.
    void appendInt(long value, int width);
    // printf "%W.1f" with a '.' as decimal point whatever LC_NUMERIC says.
    void appendFixed1(double value, int width);
};

TextBuffer formatInt(long value, int width);
