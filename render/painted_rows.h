// A painter that passes the five primitives on and notes the rows they may touch: outside them
// a frame is its background, so only those rows can differ from the frame before.
#pragma once

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "common/painter.h"
#include "common/screen.h"

// A text that fits its box is not clipped to it: its pixels stay within this many rows either side.
constexpr int64_t TEXT_ROWS_MARGIN = 48;

class PaintedRowsPainter : public Painter {
public:
    explicit PaintedRowsPainter(Painter& out) : out_(out) {}

    void setPen(Rgb colour) override { out_.setPen(colour); }
    void drawRect(int x, int y, int w, int h) override
    {
        note(y, h, 1);
        out_.drawRect(x, y, w, h);
    }
    void fillRect(int x, int y, int w, int h, Rgb colour) override
    {
        note(y, h, 1);
        out_.fillRect(x, y, w, h, colour);
    }
    void drawEllipse(int x, int y, int w, int h) override
    {
        note(y, h, 1);
        out_.drawEllipse(x, y, w, h);
    }
    // A text that fits its box is not clipped to it: a wide margin of rows either side.
    void drawText(int x, int y, int w, int h, std::string_view utf8) override
    {
        note(y, h, TEXT_ROWS_MARGIN);
        out_.drawText(x, y, w, h, utf8);
    }

    // The rows of the picture that may have been painted.
    std::bitset<PICTURE_HEIGHT> rows;

private:
    // The box's rows, whichever way round its height goes, and `margin` rows either side. Most calls
    // fall inside the rows already noted just before (a box and its text, a menu's rows): those
    // cost a compare; the rest set a few rows one by one, more as one span of bits.
    void note(int y, int h, int64_t margin)
    {
        const int64_t from = std::clamp<int64_t>(std::min<int64_t>(y, int64_t(y) + h) - margin, 0, PICTURE_HEIGHT);
        const int64_t to = std::clamp<int64_t>(std::max<int64_t>(y, int64_t(y) + h) + margin, 0, PICTURE_HEIGHT);
        if (from >= coveredFrom_ && to <= coveredTo_)
            return;
        if (to - from <= 16) {
            for (int64_t row = from; row < to; ++row)
                rows[size_t(row)] = true;
        } else {
            std::bitset<PICTURE_HEIGHT> span;
            span.set();
            span >>= size_t(PICTURE_HEIGHT - (to - from));
            rows |= span << size_t(from);
        }
        // The rows known to be set stay one run: joined with this span where they meet.
        if (from <= coveredTo_ && to >= coveredFrom_) {
            coveredFrom_ = std::min(coveredFrom_, from);
            coveredTo_ = std::max(coveredTo_, to);
        } else {
            coveredFrom_ = from;
            coveredTo_ = to;
        }
    }

    // A run of rows all set in `rows` (empty at first).
    int64_t coveredFrom_ = 0;
    int64_t coveredTo_ = 0;
    Painter& out_;
};
