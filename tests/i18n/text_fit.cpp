// Text room estimates for the catalogue tests: character classes, wrapping, the page's dialog box.
#include "tests/i18n/text_fit.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// One decoded character; a malformed byte counts as one character of its own.
std::vector<char32_t> decode(const std::string& text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 110 two, 1110 three, 11110 four; a stray
        // continuation byte falls through to one.
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // Keeps the lead byte's payload bits: for three bytes 0x3f >> 2 is 0x0f, so E5 B8 AE
        // becomes 5, then 0x178, then 0x5E2E.
        char32_t code = length == 1 ? c : c & (0x3f >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        out.push_back(code);
        i += length;
    }
    return out;
}

bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0x303e) || (c >= 0x3041 && c <= 0x33ff) ||
           (c >= 0x3400 && c <= 0x4dbf) || (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xa000 && c <= 0xa4cf) ||
           (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xfe30 && c <= 0xfe4f) ||
           (c >= 0xff00 && c <= 0xff60) || (c >= 0xffe0 && c <= 0xffe6);
}

double widthEm(char32_t c)
{
    if (isWide(c))
        return 1.0;
    if (c == ' ')
        return 0.3;
    // Without the range check the cast would drop the high bits, and U+012E would pass for a full
    // stop.
    if (c < 0x80 && std::strchr(".,:;!|'()[]/-", char(c)))
        return 0.35;
    if (c == 0x2019) // ’
        return 0.35;
    return 0.6;
}

// Lines of one paragraph (no "\n") in `width` em.
int paragraphLines(const std::vector<char32_t>& text, double width)
{
    int lines = 1;
    double used = 0;
    auto place = [&](double w) {
        // An item wider than the line stays on a line that is still empty, so no blank line is
        // counted before it.
        if (used > 0 && used + w > width) {
            ++lines;
            used = 0;
        }
        used += w;
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            // A space at the end of a line takes no room on the next.
            if (used > 0)
                used += widthEm(' ');
            ++i;
            continue;
        }
        if (isWide(text[i])) {
            place(widthEm(text[i]));
            ++i;
            continue;
        }
        std::size_t end = i;
        double word = 0;
        while (end < text.size() && text[end] != ' ' && !isWide(text[end]))
            word += widthEm(text[end++]);
        // At 2.41 em "aaaa aaaa" takes two lines: 2.4 for the first word and 0.3 for the space
        // leave no room for the second. Ten letters, 6 em, at 3.01 em are split five to a line.
        if (word <= width) {
            place(word);
        } else {
            // Too long for any line: broken anywhere, as overflow-wrap: anywhere does.
            for (std::size_t k = i; k < end; ++k)
                place(widthEm(text[k]));
        }
        i = end;
    }
    return lines;
}

} // namespace

double textWidthEm(const std::string& text)
{
    // Nothing wraps here; a newline would count as 0.6 em like a letter.
    double width = 0;
    for (char32_t c : decode(text))
        width += widthEm(c);
    return width;
}

int wrappedLines(const std::string& text, double widthPx, double fontPx)
{
    int lines = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // On the last paragraph `end` is npos and substr stops at the end of the text. A final
        // newline adds an empty paragraph, so "one\ntwo\n" counts three lines.
        lines += paragraphLines(decode(text.substr(start, end - start)), widthPx / fontPx);
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

double largestFittingFont(const std::string& title, const std::string& text, const std::string& ok,
                          const std::string& cancel)
{
    using Box = PageDialogBox;
    // Tries 320 / 22 = 14.55 px first, then 14.05 and so on to 12.05, the last step not below 12.
    for (double font = Box::LARGEST_FONT; font >= Box::SMALLEST_FONT; font -= 0.5) {
        // Padding, gaps and button padding scale with the font, so a smaller size also leaves more
        // room: at 14.55 px the width is 240 - 23.3 = 216.7.
        const double width = Box::AREA_WIDTH - 2 * Box::PADDING_EM * font;
        const double height = Box::AREA_HEIGHT - 2 * Box::PADDING_EM * font;
        const double titleFont = font * Box::TITLE_SCALE, gap = Box::GAP_EM * font;
        const double needed = wrappedLines(title, width, titleFont) * titleFont * Box::LINE_HEIGHT + gap +
                              wrappedLines(text, width, font) * font * Box::LINE_HEIGHT + gap + Box::BUTTON_HEIGHT;
        const double button = 2 * (Box::BUTTON_PADDING_EM * font + Box::BUTTON_BORDER);
        // Labels, both buttons' padding and borders, and the gap between them: "OK" and "Cancel"
        // at 14.55 px need 69.8 + 62.2 + 8.7 = 140.7 px.
        const double buttons = (textWidthEm(ok) + textWidthEm(cancel)) * font + 2 * button + gap;
        if (needed <= height && buttons <= width)
            return font;
    }
    return 0;
}
