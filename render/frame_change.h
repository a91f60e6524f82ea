// The one walk of two frames' calls: what to set back to the background, and where the frames can differ.
#pragma once

#include "common/picture.h"
#include "render/background_restore.h"
#include "render/paint_record.h"

// Walks the last frame's calls (`before`) and the new frame's (`now`) side by side once. It marks in
// `changed` every pixel where a frame drawn by `now` may differ from one drawn by `before` over the
// same background (all of them when either was not kept whole): the boxes of the calls that are not
// repeated exactly, colour included. With `frame` (the last frame, drawn by `before`) it also sets
// back to the background, as it goes, the pixels of the calls of `before` whose shape (kind, box,
// text) no call of `now` repeats; a repeated shape is drawn again over its own pixels.
// Returns false when setting those back would cost more than the whole background, or `before`
// was not kept whole: the frame then needs restoring whole (`changed` is complete either way).
bool walkFrameChange(const PaintRecord& before, const PaintRecord& now, RowSpans& changed, Picture* frame = nullptr,
                     const FrameBackground* background = nullptr);
