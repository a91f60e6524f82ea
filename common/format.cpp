// Locale-free integer and one-decimal formatting into fixed buffers.
#include "common/format.h"

#include <cmath>
#include <cstdlib>

// Builds short texts in a fixed buffer, with appendInt and appendFixed1 both ending in this
// method. Text that does not fit is dropped silently, and a terminator always follows what was
// kept, so at most 63 characters are held.
void TextBuffer::append(std::string_view s)
{
    for (char c : s) {
        if (length + 1 >= sizeof data)
            return;
        data[length++] = c;
    }
    data[length] = '\0';
}

void TextBuffer::appendInt(long value, int width)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    // Negating as unsigned also works for the smallest long, whose positive counterpart does not
    // fit.
    unsigned long magnitude = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative)
        digits[n++] = '-';
    // The minus sign counts towards the width: -42 in width 5 gets two spaces.
    for (int pad = width - n; pad > 0; --pad)
        append(" ");
    while (n > 0) {
        const char c = digits[--n];
        append(std::string_view(&c, 1));
    }
}

void TextBuffer::appendFixed1(double value, int width)
{
    // Round to tenths the way printf does for the values screens show.
    const long tenths = std::lround(value * 10.0);
    const bool negative = tenths < 0;
    const long mag = std::labs(tenths);
    TextBuffer body;
    // The sign is written separately because -0.4 has a whole part of 0; -0.04 rounds to 0 tenths
    // and prints 0.0.
    if (negative)
        body.append("-");
    body.appendInt(mag / 10, 0);
    body.append(".");
    body.appendInt(mag % 10, 0);
    for (int pad = width - int(body.length); pad > 0; --pad)
        append(" ");
    append(body.view());
}

TextBuffer formatInt(long value, int width)
{
    TextBuffer t;
    t.appendInt(value, width);
    return t;
}
