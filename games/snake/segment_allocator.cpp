// Non-throwing segment allocation with counters and the armed-failure seam used by tests.
#include "games/snake/segment_allocator.h"

#include <new>

namespace {
int allocationsUntilFailure = 0;
long liveSegments = 0;
long attempts = 0;
}

SnakeSegment* allocateSegment()
{
    ++attempts;
    if (allocationsUntilFailure > 0 && --allocationsUntilFailure == 0)
        return nullptr;
    SnakeSegment* segment = new (std::nothrow) SnakeSegment{};
    if (segment)
        ++liveSegments;
    return segment;
}

void releaseSegment(SnakeSegment* segment)
{
    if (!segment)
        return;
    --liveSegments;
    delete segment;
}

void failNthSegmentAllocation(int n)
{
    allocationsUntilFailure = n > 0 ? n : 0;
}

long liveSegmentCount()
{
    return liveSegments;
}

long segmentAllocationAttempts()
{
    return attempts;
}
