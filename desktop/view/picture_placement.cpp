// The picture's place and scale in the window, and window points and rectangles to picture pixels and back.
#include "desktop/view/picture_placement.h"

#include <algorithm>

#include "common/picture.h"

PicturePlacement placePicture(int windowWidth, int windowHeight)
{
    PicturePlacement p;
    p.scale = std::max(1, std::min(windowWidth / Picture::width, windowHeight / Picture::height));
    p.x = (windowWidth - Picture::width * p.scale) / 2;
    p.y = (windowHeight - Picture::height * p.scale) / 2;
    return p;
}

WindowRect windowRectOf(const PicturePlacement& p, const PictureRect& r)
{
    return {p.x + r.x * p.scale, p.y + r.y * p.scale, r.width * p.scale, r.height * p.scale};
}

namespace {

// Rounds towards minus infinity, so the letterbox left of and above the picture stays outside it.
int floorDivide(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

PicturePoint picturePointAt(const PicturePlacement& placement, int windowX, int windowY)
{
    const int s = std::max(1, placement.scale);
    return {floorDivide(windowX - placement.x, s), floorDivide(windowY - placement.y, s)};
}

PictureRect pictureRectUnder(const PicturePlacement& p, const WindowRect& area)
{
    if (area.empty())
        return {};
    const PicturePoint first = picturePointAt(p, area.x, area.y);
    const PicturePoint last = picturePointAt(p, area.x + area.width - 1, area.y + area.height - 1);
    const int left = std::max(0, first.x), top = std::max(0, first.y);
    const int right = std::min(Picture::width - 1, last.x), bottom = std::min(Picture::height - 1, last.y);
    if (right < left || bottom < top)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}
