// Helpers for the Snake tests: board cells, laying out a body and food, due steps.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "unit/test_random.h"
#include "games/snake/invariants.h"
#include "games/snake/segment_allocator.h"
#include "games/snake/snake.h"

using namespace snake;

struct Cell {
    int column;
    int row;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Cell& c)
{
    return out << "(" << c.column << "," << c.row << ")";
}

constexpr int32_t cellX(int column) { return SNAKE_ORIGIN_X + SNAKE_CELL * column; }
constexpr int32_t cellY(int row) { return SNAKE_ORIGIN_Y + SNAKE_CELL * row; }

inline Cell cellOf(const SnakeSegment& s)
{
    return {(s.x - SNAKE_ORIGIN_X) / SNAKE_CELL, (s.y - SNAKE_ORIGIN_Y) / SNAKE_CELL};
}

// The body from tail to head.
inline std::vector<Cell> bodyCells(const SnakeGame& g)
{
    std::vector<Cell> cells;
    for (const SnakeSegment* s = g.tail; s; s = s == g.head ? nullptr : s->next)
        cells.push_back(cellOf(*s));
    return cells;
}

inline SnakeSegment* segmentAt(SnakeGame& owner, Cell c)
{
    SnakeSegment* s = allocateSegment(owner);
    EXPECT_NE(s, nullptr);
    s->x = cellX(c.column);
    s->y = cellY(c.row);
    return s;
}

// Replaces the body with segments on `body` (tail first) and the food with none.
inline void layOutBody(SnakeGame& g, const std::vector<Cell>& body)
{
    release(g);
    for (Cell c : body) {
        SnakeSegment* s = segmentAt(g, c);
        if (g.head)
            g.head->next = s;
        else
            g.tail = s;
        g.head = s;
    }
}

// Replaces the body and the food.
inline void layOut(SnakeGame& g, const std::vector<Cell>& body, Cell food)
{
    layOutBody(g, body);
    g.food = segmentAt(g, food);
}

inline void moveFoodTo(SnakeGame& g, Cell c)
{
    g.food->x = cellX(c.column);
    g.food->y = cellY(c.row);
}

inline void heading(SnakeGame& g, int32_t dx, int32_t dy)
{
    g.dx = dx;
    g.dy = dy;
}

// Ticks once with the counter one short of the level's pace, so a step is due.
inline void dueStep(SnakeGame& g)
{
    const int pace = ticksPerStep(g.level);
    g.tickCount = pace > 0 ? pace - 1 : 0;
    tick(g);
}

// A reset game whose segments are given back when the test ends; no allocation failure stays armed.
class SnakeTest : public ::testing::Test {
protected:
    SegmentWatch watch;
    SnakeGame game{};
    void SetUp() override
    {
        game.watch = &watch;
        reset(game);
    }
    void TearDown() override
    {
        watch.failNthAllocation(0);
        release(game);
    }
};
