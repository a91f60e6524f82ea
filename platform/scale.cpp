// Integer scale choice for the window.
#include "platform/scale.h"

#include <algorithm>
#include <cstdlib>

ScaleChoice chooseScale(int availableWidth, int availableHeight, const char* forced)
{
    ScaleChoice c;
    if (availableWidth > 0 && availableHeight > 0 && availableWidth <= 240 && availableHeight <= 320) {
        c.fullScreen = true;
        c.scale = 1;
        return c;
    }
    if (availableHeight > 0)
        c.scale = std::max(1, int(availableHeight * 0.8) / 320);
    if (forced && *forced) {
        char* end = nullptr;
        const long v = std::strtol(forced, &end, 10);
        if (end && *end == '\0' && v >= 1 && v <= 16)
            c.scale = int(v);
        else
            c.warning = std::string("pelmora: PELMORA_SCALE=") + std::string(forced).substr(0, 40) +
                        " is not a whole number from 1 to 16; using scale " + std::to_string(c.scale);
    }
    return c;
}
