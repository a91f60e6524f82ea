// Non-throwing segment allocation, counted by the game's watch when a test gave it one.
#include "games/snake/segment_allocator.h"

#include <new>

namespace snake {

SnakeSegment* allocateSegment(SnakeGame& game)
{
    SegmentWatch* watch = game.watch;
    if (watch) {
        ++watch->attempts;
        if (watch->allocationsUntilFailure > 0 && --watch->allocationsUntilFailure == 0)
            return nullptr;
    }
    SnakeSegment* segment = new (std::nothrow) SnakeSegment{};
    if (segment && watch)
        ++watch->live;
    return segment;
}

void releaseSegment(SnakeGame& game, SnakeSegment* segment)
{
    if (!segment)
        return;
    if (game.watch)
        --game.watch->live;
    delete segment;
}

} // namespace snake
