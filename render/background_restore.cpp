// Setting back to the background the pixels of the last frame's calls that the next frame does not repeat.
#include "render/background_restore.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "render/font.h"
#include "render/software_painter.h"

namespace {

// What restoring the calls of `before` not repeated may cost, a fill or outline counting 1 and an
// ellipse or text 2 (their restore is a drawing again): past it the whole costs less.
constexpr int MAX_RESTORE_COST = 40;
// How far ahead each frame's calls are searched for the other's at a difference.
constexpr int LOOK_AHEAD = 16;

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

// Every pixel the call can have drawn, set back to the background: its box for fills and
// ellipses, the four sides for outlines, and for a text the rows and columns its glyphs reach.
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
        // Pens start at 0 and only move right, and the last stands at most the line's width in.
        const RunReach& reach = fontTables().reach;
        const int64_t width = laidOutWidth(record.textOf(call));
        restoreArea(frame, background, x + reach.left, y + reach.firstRow, x + width + reach.right, y + reach.lastRow + 1);
        return;
    }
    }
}

} // namespace

namespace {
// Walks the two frames' calls side by side as the window's comparison walks them
// (paint_record.cpp), setting back those of `before` not repeated when `frame` is given; false
// past the cost limit.
bool walkCalls(const PaintRecord& before, const PaintRecord& now, Picture* frame, const FrameBackground* background);
} // namespace

void restoreWholeBackground(Picture& frame, const FrameBackground& background)
{
    // The C library's wide fill is its vector loop; a plain loop here cost a pixel an instruction.
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    if (background.uniform)
        std::wmemset(reinterpret_cast<wchar_t*>(frame.pixels), wchar_t(background.pixel), std::size(frame.pixels));
    else
        std::memcpy(frame.pixels, background.picture.pixels, sizeof frame.pixels);
}

bool fewCallsDiffer(const PaintRecord& before, const PaintRecord& now)
{
    return walkCalls(before, now, nullptr, nullptr);
}

bool restoreWhereNotRedrawn(Picture& frame, const FrameBackground& background, const PaintRecord& before,
                            const PaintRecord& now)
{
    return walkCalls(before, now, &frame, &background);
}

namespace {

bool walkCalls(const PaintRecord& before, const PaintRecord& now, Picture* frame, const FrameBackground* background)
{
    if (!before.whole())
        return false;
    // A frame that repeats the last one call for call (a screen at rest) draws every pixel again.
    if (before.sameCalls(now))
        return true;
    int cost = 0;
    const auto restore = [&](int i) {
        const PaintRecord::Call& call = before.call(i);
        cost += call.kind == PaintRecord::Kind::Fill || call.kind == PaintRecord::Kind::Rect ? 1 : 2;
        if (cost > MAX_RESTORE_COST)
            return false;
        if (frame)
            restoreCall(*frame, *background, before, call);
        return true;
    };
    // The calls both frames begin with (a screen's fixed part) are skipped at once.
    int i = before.commonStart(now), j = i;
    const int beforeCount = before.count(), nowCount = now.count();
    while (i < beforeCount && j < nowCount) {
        if (before.sameShape(before.call(i), now, now.call(j))) {
            ++i;
            ++j;
            continue;
        }
        // Calls changed in place (a circle moved, a piece stepped): the first pair again alike.
        int changed = 1;
        while (changed <= LOOK_AHEAD && i + changed < beforeCount && j + changed < nowCount &&
               !before.sameShape(before.call(i + changed), now, now.call(j + changed)))
            ++changed;
        if (changed <= LOOK_AHEAD && i + changed < beforeCount && j + changed < nowCount) {
            for (; changed > 0; --changed, ++j)
                if (!restore(i++))
                    return false;
            continue;
        }
        // Both frames end with as many calls, all changed (the banner's circles drawn last).
        if (i + changed == beforeCount && j + changed == nowCount)
            break;
        // Calls added or dropped (a piece landing, a line of text appearing).
        bool resumed = false;
        for (int k = 1; k <= LOOK_AHEAD && !resumed; ++k) {
            if (j + k < nowCount && before.sameShape(before.call(i), now, now.call(j + k))) {
                j += k;
                resumed = true;
            } else if (i + k < beforeCount && before.sameShape(before.call(i + k), now, now.call(j))) {
                for (; k > 0; --k)
                    if (!restore(i++))
                        return false;
                resumed = true;
            }
        }
        if (!resumed) {
            if (!restore(i++))
                return false;
            ++j;
        }
    }
    for (; i < beforeCount; ++i)
        if (!restore(i))
            return false;
    return true;
}

} // namespace
