// Ellipse outlines: lookup in the generated table of Qt's outlines, and the row-by-row outline for other sizes.
#include "render/ellipses.h"

#include <algorithm>
#include <cmath>

const EllipseEntry* tableEllipse(int w, int h)
{
    const EllipseTables& t = ellipseTables();
    // The table holds one circle for each width from its first: tried at its place first.
    if (t.entryCount > 0) {
        const int64_t guess = int64_t(w) - t.entries[0].width;
        if (guess >= 0 && guess < t.entryCount && t.entries[guess].width == w && t.entries[guess].height == h)
            return &t.entries[guess];
    }
    for (int i = 0; i < t.entryCount; ++i) {
        const EllipseEntry& e = t.entries[i];
        if (e.width == w && e.height == h)
            return &e;
        if (e.width > w)
            break;
    }
    return nullptr;
}

namespace {

// Half the width of the ellipse, in pixels, at `distance` rows from its centre row.
double halfWidthAt(double semiX, double semiY, double distance)
{
    const double r = distance / semiY;
    return semiX * std::sqrt(std::max(0.0, 1.0 - r * r));
}

// The column nearest to `x` (halves round up).
int64_t nearestColumn(double x)
{
    return int64_t(std::floor(x + 0.5));
}

} // namespace

OutlineRow ellipseOutlineRow(int64_t w, int64_t h, int64_t row)
{
    OutlineRow out;
    if (w < 2 || h < 2 || row < 0 || row >= h)
        return out;
    const double semiX = double(w - 1) / 2, semiY = double(h - 1) / 2;
    const double distance = std::fabs(double(row) - semiY);
    const double nearDistance = std::max(0.0, distance - 0.5);
    const double farDistance = std::min(semiY, distance + 0.5);
    // The left side runs from the outermost column the curve reaches in this row's band to the innermost.
    const int64_t outer = std::clamp<int64_t>(nearestColumn(semiX - halfWidthAt(semiX, semiY, nearDistance)), 0, (w - 1) / 2);
    const int64_t inner = std::clamp<int64_t>(nearestColumn(semiX - halfWidthAt(semiX, semiY, farDistance)), outer, w - 1);
    const int64_t mirroredInner = w - 1 - inner;
    if (inner + 1 >= mirroredInner) {
        out.count = 1;
        out.begin[0] = outer;
        out.end[0] = w - outer;
        return out;
    }
    out.count = 2;
    out.begin[0] = outer;
    out.end[0] = inner + 1;
    out.begin[1] = mirroredInner;
    out.end[1] = w - outer;
    return out;
}
