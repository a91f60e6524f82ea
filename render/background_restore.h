// Bringing the last frame back to its background only where the next frame's calls do not draw again.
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

// Sets every pixel of `frame` to the background.
void restoreWholeBackground(Picture& frame, const FrameBackground& background);

// `frame` is the background with the calls of `before` drawn over it. Every call draws its pixels
// in one colour whatever lies beneath, so a pixel that a call of `now` draws ends up the same
// whatever it held before; only the pixels `before` drew and `now` may not draw again must be the
// background's. A call of `before` whose shape (kind, box, text) a call of `now` repeats is drawn
// again; those pixels of every other call are set back to the background. False (the frame then
// needs restoring whole) when `before` was not kept whole or too many of its calls are not repeated.
bool restoreWhereNotRedrawn(Picture& frame, const FrameBackground& background, const PaintRecord& before,
                            const PaintRecord& now);

// Whether restoreWhereNotRedrawn would have set back the differences of the two frames' calls one
// by one, without setting back anything.
bool fewCallsDiffer(const PaintRecord& before, const PaintRecord& now);
