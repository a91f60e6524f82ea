// Setting a frame back to its background: whole, or where one kept call drew.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/picture.h"
#include "render/paint_record.h"
#include "render/tables.h"

// The picture every frame is drawn over; one of a single colour is filled, not copied.
struct FrameBackground {
    const Picture& picture;
    bool uniform;
    uint32_t pixel;
};

// The pixels [left, right) x [top, bottom) of the picture a call can have drawn; empty when it drew none.
struct CallReach {
    int left, top, right, bottom;
    bool empty() const { return left >= right || top >= bottom; }
};
// The same before it is clamped to the picture (and for a call of no size, its box all the same),
// `glyphs` the font's reach: for a caller that asks it of many calls.
struct WideReach {
    int64_t left, top, right, bottom;
};
inline WideReach wideReachOf(const PaintRecord::Call& call, const RunReach& glyphs)
{
    WideReach r{call.x, call.y, int64_t(call.x) + call.w, int64_t(call.y) + call.h};
    if (call.kind == PaintRecord::Kind::Text) {
        // A text is clipped to its box unless its line fits in it; then pens start at 0, only move
        // right and stand at most the box's width in, and its glyphs reach their rows around them.
        r.left = std::min(r.left, call.x + glyphs.left);
        r.right = std::max(r.right, r.right + glyphs.right);
        r.top = std::min(r.top, call.y + glyphs.firstRow);
        r.bottom = std::max(r.bottom, call.y + glyphs.lastRow + 1);
    }
    return r;
}
// Its box for fills, outlines and ellipses, and for a text the rows and columns its glyphs reach,
// clamped to the picture.
CallReach reachOf(const PaintRecord::Call& call);

// Sets every pixel of `frame` to the background.
void restoreWholeBackground(Picture& frame, const FrameBackground& background);

// Every pixel the call of `record` can have drawn, set back to the background: its box for fills
// and ellipses, the four sides for outlines, and for a text the rows and columns its glyphs reach.
void restoreCall(Picture& frame, const FrameBackground& background, const PaintRecord& record,
                 const PaintRecord::Call& call);
