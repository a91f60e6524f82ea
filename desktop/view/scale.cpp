// The integer scale choice for the window: what fits the screen, or what PELMORA_SCALE names.
#include "desktop/view/scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/screen.h"

namespace {

// The value without the blanks around it ("2 ", " 3\n" read as 2 and 3).
std::string trimmed(const char* text)
{
    std::string s(text);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.back()))
        s.pop_back();
    std::size_t first = 0;
    while (first < s.size() && blank(s[first]))
        ++first;
    return s.substr(first);
}

// At most 40 bytes of a value, control characters shown as \n, \t or \xHH, so a warning stays one line.
std::string printable(const char* text)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (const char* p = text; *p && out.size() < 40; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7f)
            out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
        else
            out += char(c);
    }
    return out;
}

} // namespace

ScaleChoice chooseScale(int logicalWidth, int logicalHeight, double ratio, const char* forced)
{
    ScaleChoice c;
    // A ratio no window system gives (zero, negative, not a number, absurdly large) counts as 1.
    if (!(ratio >= 0.1 && ratio <= 64.0))
        ratio = 1.0;
    const int availableWidth = int(std::lround(logicalWidth * ratio));
    const int availableHeight = int(std::lround(logicalHeight * ratio));
    if (availableWidth > 0 && availableHeight > 0 && availableWidth <= PICTURE_WIDTH &&
        availableHeight <= PICTURE_HEIGHT) {
        c.fullScreen = true;
        c.scale = 1;
        return c;
    }
    // 80% of the height and of the width, whichever allows less.
    int fit = 1 << 20;
    if (availableHeight > 0)
        fit = std::min(fit, int(availableHeight * 0.8) / PICTURE_HEIGHT);
    if (availableWidth > 0)
        fit = std::min(fit, int(availableWidth * 0.8) / PICTURE_WIDTH);
    if (availableHeight > 0 || availableWidth > 0)
        c.scale = std::max(1, fit);
    if (forced && *forced) {
        const std::string value = trimmed(forced);
        char* end = nullptr;
        const long v = value.empty() ? 0 : std::strtol(value.c_str(), &end, 10);
        if (end && *end == '\0' && v >= 1 && v <= 16)
            c.scale = int(v);
        else
            c.warning = "pelmora: PELMORA_SCALE=" + printable(forced) + " is not a whole number from 1 to 16; using scale " +
                        std::to_string(c.scale);
    }
    // Rounded up, so the window's device pixels hold the whole picture (a spare device pixel at
    // the right or bottom joins the letterbox).
    const auto logical = [ratio](int devicePixels) { return int(std::ceil(devicePixels / ratio - 1e-9)); };
    c.windowWidth = logical(PICTURE_WIDTH * c.scale);
    c.windowHeight = logical(PICTURE_HEIGHT * c.scale);
    return c;
}

std::string unusableScaleFactor(const char* value)
{
    if (!value || !*value)
        return {};
    const std::string text = trimmed(value);
    char* end = nullptr;
    const double factor = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
    if (end && *end == '\0' && factor >= 0.1 && factor <= 64.0)
        return {};
    return "pelmora: QT_SCALE_FACTOR=" + printable(value) + " is not a scale factor from 0.1 to 64; it is ignored";
}
