// Setting a frame back to its background: whole, or where one kept call drew.
#pragma once

#include <cstdint>

#include "common/picture.h"
#include "render/paint_record.h"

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
// Its box for fills, outlines and ellipses, and for a text the rows and columns its glyphs reach,
// clamped to the picture.
CallReach reachOf(const PaintRecord::Call& call);

// Sets every pixel of `frame` to the background.
void restoreWholeBackground(Picture& frame, const FrameBackground& background);

// Every pixel the call of `record` can have drawn, set back to the background: its box for fills
// and ellipses, the four sides for outlines, and for a text the rows and columns its glyphs reach.
void restoreCall(Picture& frame, const FrameBackground& background, const PaintRecord& record,
                 const PaintRecord::Call& call);
