// The one walk of two frames' calls: what to set back to the background, and where the frames can differ.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/picture.h"
#include "render/background_restore.h"
#include "render/paint_record.h"

// What of a frame is no longer as the new frame's calls would draw it, once the walk has set back
// what it set back: the new frame's calls not repeated from the last one as they were (`fresh`),
// and the boxes of the pixels those calls, and the last frame's calls not drawn again, can reach.
// A repeated call that touches none of them is right as it stands.
struct FrameDamage {
    // Boxes noted one by one; past these, all that touches their tiles counts as touched.
    static constexpr int MAX_BOXES = 40;
    // A frame whose walk alone notes more is drawn whole (the banner's moving circles): testing
    // each call, and drawing again what they touch, costs more than it saves.
    static constexpr int MAX_WALKED_BOXES = 24;
    // Every box is also marked in tiles of 8 x 8 pixels, which turn most calls away at once.
    static constexpr int TILE = 8;
    static_assert(PICTURE_WIDTH / TILE <= 32 && PICTURE_WIDTH % TILE == 0 && PICTURE_HEIGHT % TILE == 0);
    CallReach boxes[MAX_BOXES];
    int count = 0;
    CallReach bounds{0, 0, 0, 0};
    uint32_t tiles[PICTURE_HEIGHT / TILE]; // a bit a tile column
    bool fresh[PaintRecord::MAX_CALLS];

    void clear(int calls);
    bool overflowed() const { return count > MAX_BOXES; }
    bool worthDrawingInPart() const { return count <= MAX_WALKED_BOXES; }
    void add(const CallReach& reach);
    // Whether `reach` touches a box; a repeated call drawn again because it does is then noted
    // too, for the calls over it, unless it lies inside the box it touched (a count on its cell).
    bool touches(const CallReach& reach, bool& inside) const
    {
        inside = false;
        if (!overlap(reach, bounds) || !touchesTiles(reach))
            return false;
        if (overflowed())
            return true;
        for (int i = 0; i < count; ++i)
            if (overlap(reach, boxes[i])) {
                inside = reach.left >= boxes[i].left && reach.right <= boxes[i].right && reach.top >= boxes[i].top &&
                         reach.bottom <= boxes[i].bottom;
                return true;
            }
        return false;
    }
    // Calls `part` with each box's overlap with `reach`, when every box is listed; false otherwise.
    template <class Part> bool forEachOverlap(const CallReach& reach, Part&& part) const
    {
        if (overflowed())
            return false;
        for (int i = 0; i < count; ++i)
            if (overlap(reach, boxes[i]))
                part(CallReach{std::max(reach.left, boxes[i].left), std::max(reach.top, boxes[i].top),
                               std::min(reach.right, boxes[i].right), std::min(reach.bottom, boxes[i].bottom)});
        return true;
    }

private:
    static bool overlap(const CallReach& a, const CallReach& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }
    static uint32_t tileColumns(const CallReach& r)
    {
        const int first = r.left / TILE, end = (r.right + TILE - 1) / TILE;
        return uint32_t((uint64_t(1) << end) - (uint64_t(1) << first));
    }
    bool touchesTiles(const CallReach& r) const
    {
        const uint32_t columns = tileColumns(r);
        for (int row = r.top / TILE, end = (r.bottom + TILE - 1) / TILE; row < end; ++row)
            if (tiles[row] & columns)
                return true;
        return false;
    }
};

// Walks the last frame's calls (`before`) and the new frame's (`now`) side by side once. It marks in
// `changed` every pixel where a frame drawn by `now` may differ from one drawn by `before` over the
// same background (all of them when either was not kept whole): the boxes of the calls that are not
// repeated exactly, colour included. With `frame` (the last frame, drawn by `before`) it also sets
// back to the background, as it goes, the pixels of the calls of `before` whose shape (kind, box,
// text) no call of `now` repeats; a repeated shape is drawn again over its own pixels.
// Returns false when setting those back would cost more than the whole background, or `before`
// was not kept whole: the frame then needs restoring whole (`changed` is complete either way).
// With `damage`, it notes there what is left to draw.
bool walkFrameChange(const PaintRecord& before, const PaintRecord& now, RowSpans& changed, Picture* frame = nullptr,
                     const FrameBackground* background = nullptr, FrameDamage* damage = nullptr);
