// Checks the Snake record: ranges, direction, a sound tail-to-head chain on the board, the food.
#include "games/snake/invariants.h"

#include <cstdlib>

#include "games/snake/body.h"

namespace snake {

namespace {

bool onGrid(const SnakeGame& g, const SnakeSegment& s, int columns, int rows)
{
    const int dx = s.x - g.originX, dy = s.y - g.originY;
    return dx >= 0 && dy >= 0 && dx % SNAKE_CELL == 0 && dy % SNAKE_CELL == 0 && dx / SNAKE_CELL < columns &&
           dy / SNAKE_CELL < rows;
}

bool neighbours(const SnakeSegment& a, const SnakeSegment& b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == SNAKE_CELL;
}

// Walks tail to head with a second walker at double pace, so a cycle is caught.
std::string chainViolation(const SnakeGame& g)
{
    if (!g.tail || !g.head)
        return g.tail || g.head ? "only one of head and tail is set" : "";
    const SnakeSegment* fast = g.tail;
    for (const SnakeSegment* s = g.tail;; s = s->next) {
        if (!onGrid(g, *s, SNAKE_COLUMNS, SNAKE_ROWS))
            return "segment outside the board";
        if (s == g.head)
            return "";
        if (!s->next)
            return "chain from tail does not reach head";
        if (!neighbours(*s, *s->next))
            return "consecutive segments are not neighbouring cells";
        for (int i = 0; i < 2 && fast && fast != g.head; ++i)
            fast = fast->next;
        if (fast == s->next && fast != g.head)
            return "chain from tail has a cycle";
    }
}

std::string foodViolation(const SnakeGame& g)
{
    if (!g.food)
        return g.state == STATE_RUNNING || g.state == STATE_PAUSED || g.state == STATE_LEVEL_UP
                   ? "a game in play has no food"
                   : "";
    if (!onGrid(g, *g.food, SNAKE_FOOD_COLUMNS, SNAKE_FOOD_ROWS))
        return "food outside columns 0-12 and rows 0-16";
    for (const SnakeSegment* s = g.tail; s; s = nextTowardsHead(g, s))
        if (s == g.food)
            return "food is part of the chain";
        else if (s->x == g.food->x && s->y == g.food->y)
            return "food lies on the snake";
    return "";
}

}

std::string invariantViolation(const SnakeGame& g)
{
    switch (g.state) {
    case STATE_NEW:
        return g.head || g.tail || g.food ? "a record never reset holds segments" : "";
    case STATE_RUNNING:
    case STATE_WON:
    case STATE_GAME_OVER:
    case STATE_PAUSED:
    case STATE_LEVEL_UP: break;
    default: return "unknown state";
    }
    if (g.originX != SNAKE_ORIGIN_X || g.originY != SNAKE_ORIGIN_Y || g.frameWidth != SNAKE_FRAME_WIDTH)
        return "board origin or frame moved";
    if (g.level < 1 || g.level > SNAKE_LAST_LEVEL)
        return "level outside 1-9";
    if (g.score < 0 || g.score % SNAKE_POINTS_PER_FOOD != 0)
        return "score is not a non-negative multiple of 10";
    if (g.tickCount < 0 || g.tickCount >= ticksPerStep(1))
        return "tick count outside 0-4";
    if (g.pauseToggle != 0 && g.pauseToggle != 1)
        return "pause toggle not 0 or 1";
    if (g.state == STATE_PAUSED && g.pauseToggle != 0)
        return "paused with the toggle at 1";
    const bool horizontal = g.dy == 0 && (g.dx == SNAKE_CELL || g.dx == -SNAKE_CELL);
    const bool vertical = g.dx == 0 && (g.dy == SNAKE_CELL || g.dy == -SNAKE_CELL);
    if (!horizontal && !vertical)
        return "direction is not one cell along one axis";
    if (g.stepsSinceTurn < 0)
        return "negative steps since turn";
    if (!g.head && g.state != STATE_GAME_OVER)
        return "a game not over has no snake";
    if (std::string chain = chainViolation(g); !chain.empty())
        return chain;
    return foodViolation(g);
}

} // namespace snake
