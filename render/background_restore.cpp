// Setting pixels back to the background: a whole frame, or the pixels one kept call drew.
#include "render/background_restore.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "render/font.h"
#include "render/software_painter.h"

namespace {

// Sets the pixels [left, right) x [top, bottom), clamped to the picture, back to the background.
void restoreArea(Picture& frame, const FrameBackground& background, int64_t left, int64_t top, int64_t right,
                 int64_t bottom)
{
    left = std::clamp<int64_t>(left, 0, Picture::width);
    right = std::clamp<int64_t>(right, 0, Picture::width);
    top = std::clamp<int64_t>(top, 0, Picture::height);
    bottom = std::clamp<int64_t>(bottom, 0, Picture::height);
    if (left >= right || top >= bottom)
        return;
    const size_t count = size_t(right - left);
    for (int64_t y = top; y < bottom; ++y) {
        uint32_t* line = frame.row(int(y)) + left;
        if (background.uniform)
            std::wmemset(reinterpret_cast<wchar_t*>(line), wchar_t(background.pixel), count);
        else
            std::memcpy(line, background.picture.row(int(y)) + left, count * sizeof(uint32_t));
    }
}

} // namespace

CallReach reachOf(const PaintRecord::Call& call)
{
    if (call.w <= 0 || call.h <= 0)
        return {0, 0, 0, 0};
    const WideReach r = wideReachOf(call, fontTables().reach);
    return {int(std::clamp<int64_t>(r.left, 0, Picture::width)), int(std::clamp<int64_t>(r.top, 0, Picture::height)),
            int(std::clamp<int64_t>(r.right, 0, Picture::width)), int(std::clamp<int64_t>(r.bottom, 0, Picture::height))};
}

void restoreCall(Picture& frame, const FrameBackground& background, const PaintRecord& record, const PaintRecord::Call& call)
{
    if (call.w <= 0 || call.h <= 0)
        return;
    if (background.uniform) {
        // The same call in the background's colour sets back exactly the pixels it drew.
        SoftwarePainter painter(frame);
        painter.setPenPixel(background.pixel);
        switch (call.kind) {
        case PaintRecord::Kind::Fill:
            painter.fillRectWithPixel(call.x, call.y, call.w, call.h, background.pixel);
            return;
        case PaintRecord::Kind::Rect:
            painter.drawRect(call.x, call.y, call.w, call.h);
            return;
        case PaintRecord::Kind::Ellipse:
            painter.drawEllipse(call.x, call.y, call.w, call.h);
            return;
        case PaintRecord::Kind::Text:
            painter.drawText(call.x, call.y, call.w, call.h, record.textOf(call));
            return;
        }
    }
    const int64_t x = call.x, y = call.y, right = x + call.w, bottom = y + call.h;
    switch (call.kind) {
    case PaintRecord::Kind::Fill:
    case PaintRecord::Kind::Ellipse:
        restoreArea(frame, background, x, y, right, bottom);
        return;
    case PaintRecord::Kind::Rect:
        restoreArea(frame, background, x, y, right, y + 1);
        restoreArea(frame, background, x, bottom - 1, right, bottom);
        restoreArea(frame, background, x, y + 1, x + 1, bottom - 1);
        restoreArea(frame, background, right - 1, y + 1, right, bottom - 1);
        return;
    case PaintRecord::Kind::Text: {
        const CallReach reach = reachOf(call);
        restoreArea(frame, background, reach.left, reach.top, reach.right, reach.bottom);
        return;
    }
    }
}

void restoreWholeBackground(Picture& frame, const FrameBackground& background)
{
    // The C library's wide fill is its vector loop; a plain loop here cost a pixel an instruction.
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    if (background.uniform)
        std::wmemset(reinterpret_cast<wchar_t*>(frame.pixels), wchar_t(background.pixel), std::size(frame.pixels));
    else
        std::memcpy(frame.pixels, background.picture.pixels, sizeof frame.pixels);
}
