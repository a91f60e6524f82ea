// Logical and device pixels of the window: sizes, points and rectangles at a device pixel ratio.
#include "desktop/view/device_pixels.h"

#include <cmath>

namespace {

double sane(double ratio)
{
    return ratio >= 0.1 && ratio <= 64.0 ? ratio : 1.0;
}

WindowRect fromEdges(double left, double top, double right, double bottom)
{
    const int x = int(std::floor(left)), y = int(std::floor(top));
    return {x, y, int(std::ceil(right)) - x, int(std::ceil(bottom)) - y};
}

} // namespace

DeviceSize deviceSizeOf(int logicalWidth, int logicalHeight, double ratio)
{
    ratio = sane(ratio);
    return {int(std::lround(logicalWidth * ratio)), int(std::lround(logicalHeight * ratio))};
}

DevicePoint devicePointAt(double logicalX, double logicalY, double ratio)
{
    ratio = sane(ratio);
    return {int(std::floor(logicalX * ratio)), int(std::floor(logicalY * ratio))};
}

WindowRect deviceRectCovering(const WindowRect& r, double ratio)
{
    if (r.empty())
        return {};
    ratio = sane(ratio);
    return fromEdges(r.x * ratio, r.y * ratio, (r.x + r.width) * ratio, (r.y + r.height) * ratio);
}

WindowRect logicalRectCovering(const WindowRect& r, double ratio)
{
    if (r.empty())
        return {};
    ratio = sane(ratio);
    return fromEdges(r.x / ratio - 1, r.y / ratio - 1, (r.x + r.width) / ratio + 1, (r.y + r.height) / ratio + 1);
}
