// What a recorded frame draws, whatever calls draw it: the pixels its fills of a colour cover, and its outlines, rings and texts as sets.
#pragma once

#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "common/recording_painter.h"

namespace drawn {

using Pixels = std::set<std::pair<int, int>>;

// The pixels of the box (x, y, w, h).
inline void addBox(Pixels& pixels, int x, int y, int w, int h)
{
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            pixels.insert({x + i, y + j});
}

// The pixels the fills of `colour` cover, however many fills cover them.
inline Pixels filled(const RecordingPainter& painter, Rgb colour)
{
    Pixels pixels;
    for (const PaintOp& op : painter.ops)
        if (op.kind == PaintOp::Fill && op.colour == colour)
            addBox(pixels, op.x, op.y, op.w, op.h);
    return pixels;
}

// One outline, ring or text as it shows: its box, its colour and its text (empty but for texts).
struct Item {
    int x, y, w, h;
    Rgb colour;
    std::string text;
    friend bool operator<(const Item& a, const Item& b)
    {
        return std::tie(a.x, a.y, a.w, a.h, a.colour.r, a.colour.g, a.colour.b, a.text) <
               std::tie(b.x, b.y, b.w, b.h, b.colour.r, b.colour.g, b.colour.b, b.text);
    }
    friend bool operator==(const Item& a, const Item& b) { return !(a < b) && !(b < a); }
};

// Every distinct drawing of this kind (a call drawn twice in the same place counts once).
inline std::set<Item> items(const RecordingPainter& painter, PaintOp::Kind kind)
{
    std::set<Item> all;
    for (const PaintOp& op : painter.ops)
        if (op.kind == kind)
            all.insert({op.x, op.y, op.w, op.h, op.colour, op.text});
    return all;
}

} // namespace drawn
