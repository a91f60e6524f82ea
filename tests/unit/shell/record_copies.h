// Copies of screen records that tick on their own (Snake's segments too), compared field by field.
#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "common/recording_painter.h"
#include "games/snake/body.h"
#include "games/snake/segment_allocator.h"
#include "shell/screen_entry.h"
#include "shell/shell.h"

using namespace snake;

// A record copied so that ticks on the copy leave the original alone, and compared field by field.
// A byte copy shares what the record owns, so a screen that owns more than itself (it has a
// release(R&)) needs a Copies of its own, as Snake's below.
template <class R> struct Copies {
    static_assert(!OwnsMoreThanItself<R>,
                  "a record that owns more than itself needs its own Copies<R> (record_copies.h)");
    static R make(const R& record)
    {
        R copy;
        std::memcpy(static_cast<void*>(&copy), &record, sizeof(R));
        return copy;
    }
    static void release(R&) {}
    static bool same(const R& a, const R& b) { return std::memcmp(&a, &b, sizeof(R)) == 0; }
};

// Snake owns its segments: the copy gets segments of its own, and the chains are compared.
template <> struct Copies<SnakeGame> {
    static SnakeSegment* segmentLike(SnakeGame& owner, const SnakeSegment& s)
    {
        SnakeSegment* copy = allocateSegment(owner);
        copy->x = s.x;
        copy->y = s.y;
        return copy;
    }
    static SnakeGame make(const SnakeGame& game)
    {
        SnakeGame copy = fields(game);
        for (const SnakeSegment* s = game.tail; s; s = nextTowardsHead(game, s)) {
            SnakeSegment* segment = segmentLike(copy, *s);
            if (copy.head)
                copy.head->next = segment;
            else
                copy.tail = segment;
            copy.head = segment;
        }
        if (game.food)
            copy.food = segmentLike(copy, *game.food);
        return copy;
    }
    static void release(SnakeGame& game) { ::release(game); }
    static std::vector<int32_t> cells(const SnakeGame& game)
    {
        std::vector<int32_t> xy;
        for (const SnakeSegment* s = game.tail; s; s = nextTowardsHead(game, s))
            xy.insert(xy.end(), {s->x, s->y});
        if (game.food)
            xy.insert(xy.end(), {-1, game.food->x, game.food->y});
        return xy;
    }
    // The record's bytes (padding too) without its segments.
    static SnakeGame fields(const SnakeGame& game)
    {
        SnakeGame copy;
        std::memcpy(static_cast<void*>(&copy), &game, sizeof copy);
        copy.head = copy.tail = copy.food = nullptr;
        return copy;
    }
    static bool same(const SnakeGame& a, const SnakeGame& b)
    {
        const SnakeGame fieldsA = fields(a);
        const SnakeGame fieldsB = fields(b);
        return std::memcmp(&fieldsA, &fieldsB, sizeof(SnakeGame)) == 0 && cells(a) == cells(b);
    }
};

inline bool sameOps(const std::vector<PaintOp>& a, const std::vector<PaintOp>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PaintOp& x, const PaintOp& y) {
        return x.kind == y.kind && x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h && x.colour == y.colour &&
               x.text == y.text;
    });
}

