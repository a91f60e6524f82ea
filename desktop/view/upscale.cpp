// The integer upscaler: one scaled row written per picture row, then copied to the block's other rows.
#include "desktop/view/upscale.h"

#include <algorithm>
#include <cstring>

namespace {

// Each source pixel written K times: fixed K lets the compiler unroll and vectorise the stores.
template <int K>
void widenRow(const uint32_t* from, int count, uint32_t* to)
{
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < K; ++j)
            to[i * K + j] = from[i];
}

void widenRowAnyScale(const uint32_t* from, int count, int k, uint32_t* to)
{
    for (int i = 0; i < count; ++i)
        std::fill_n(to + i * k, k, from[i]);
}

void widen(const uint32_t* from, int count, int k, uint32_t* to)
{
    switch (k) {
    case 1:
        std::memcpy(to, from, sizeof(uint32_t) * size_t(count));
        break;
    case 2:
        widenRow<2>(from, count, to);
        break;
    case 3:
        widenRow<3>(from, count, to);
        break;
    case 4:
        widenRow<4>(from, count, to);
        break;
    default:
        widenRowAnyScale(from, count, k, to);
        break;
    }
}

} // namespace

void upscaleRect(const Picture& picture, const PicturePlacement& p, const PictureRect& rect, WindowPixels& window)
{
    const int k = std::max(1, p.scale);
    // The picture pixels of the rectangle whose blocks lie at least partly inside the window.
    const WindowRect all{0, 0, window.width, window.height};
    const PictureRect visible = pictureRectUnder(p, all);
    const int left = std::max(rect.x, visible.x), right = std::min(rect.x + rect.width, visible.x + visible.width);
    const int top = std::max(rect.y, visible.y), bottom = std::min(rect.y + rect.height, visible.y + visible.height);
    if (right <= left || bottom <= top)
        return;
    // Window columns of those blocks, clipped to the window (only a window smaller than the
    // picture clips a block).
    const int firstX = p.x + left * k, endX = p.x + right * k;
    const int clipLeft = std::max(0, firstX), clipRight = std::min(window.width, endX);
    const bool whole = clipLeft == firstX && clipRight == endX;
    for (int y = top; y < bottom; ++y) {
        const int firstRow = std::max(0, p.y + y * k), endRow = std::min(window.height, p.y + (y + 1) * k);
        uint32_t* first = window.pixels + size_t(firstRow) * size_t(window.stride);
        if (whole) {
            widen(picture.row(y) + left, right - left, k, first + firstX);
        } else {
            for (int x = clipLeft; x < clipRight; ++x)
                first[x] = picture.row(y)[(x - p.x) / k];
        }
        for (int row = firstRow + 1; row < endRow; ++row)
            std::memcpy(window.pixels + size_t(row) * size_t(window.stride) + clipLeft, first + clipLeft,
                        sizeof(uint32_t) * size_t(clipRight - clipLeft));
    }
}

void upscaleWhole(const Picture& picture, const PicturePlacement& p, WindowPixels& window)
{
    // Black where the picture does not go: the bars above and below, and left and right of it.
    constexpr uint32_t black = 0xff000000u;
    const int top = std::clamp(p.y, 0, window.height), bottom = std::clamp(p.y + p.height(), top, window.height);
    const int left = std::clamp(p.x, 0, window.width), right = std::clamp(p.x + p.width(), left, window.width);
    for (int y = 0; y < window.height; ++y) {
        uint32_t* row = window.pixels + size_t(y) * size_t(window.stride);
        if (y < top || y >= bottom) {
            std::fill_n(row, window.width, black);
        } else {
            std::fill_n(row, left, black);
            std::fill_n(row + right, window.width - right, black);
        }
    }
    upscaleRect(picture, p, {0, 0, Picture::width, Picture::height}, window);
}
