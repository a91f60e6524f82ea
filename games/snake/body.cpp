// The segment chain from tail to head: initial body, plain moves, growth, self-collision, release.
#include "games/snake/body.h"

#include "games/snake/segment_allocator.h"

namespace snake {

bool buildInitialBody(SnakeGame& game)
{
    const int32_t y = game.originY + 3 * SNAKE_CELL;
    for (int column = 2; column <= 4; ++column) {
        SnakeSegment* segment = allocateSegment(game);
        if (!segment) {
            game.state = STATE_GAME_OVER;
            return false;
        }
        segment->x = game.originX + column * SNAKE_CELL;
        segment->y = y;
        if (game.head)
            game.head->next = segment;
        else
            game.tail = segment;
        game.head = segment;
    }
    return true;
}

void moveHeadTo(SnakeGame& game, int32_t x, int32_t y)
{
    SnakeSegment* moved = game.tail;
    if (!moved)
        return;
    if (moved != game.head) {
        game.tail = moved->next;
        game.head->next = moved;
        moved->next = nullptr;
        game.head = moved;
    }
    moved->x = x;
    moved->y = y;
}

void growIntoFood(SnakeGame& game)
{
    SnakeSegment* eaten = game.food;
    if (!eaten)
        return;
    eaten->next = nullptr;
    if (game.head)
        game.head->next = eaten;
    else
        game.tail = eaten;
    game.head = eaten;
    game.food = nullptr;
}

bool headOnBody(const SnakeGame& game)
{
    const SnakeSegment* head = game.head;
    if (!head)
        return false;
    for (const SnakeSegment* s = game.tail; s && s != head; s = s->next)
        if (s->x == head->x && s->y == head->y)
            return true;
    return false;
}

void release(SnakeGame& game)
{
    SnakeSegment* segment = game.tail;
    while (segment) {
        SnakeSegment* next = segment == game.head ? nullptr : segment->next;
        releaseSegment(game, segment);
        segment = next;
    }
    releaseSegment(game, game.food);
    game.tail = nullptr;
    game.head = nullptr;
    game.food = nullptr;
}

} // namespace snake
