// Where snake segments come from and go to, with a seam that lets a test fail a chosen allocation.
#pragma once

#include "games/snake/snake.h"

// A new segment at (0, 0) with no link, or null when memory is short (or a failure is armed).
SnakeSegment* allocateSegment();
// Gives a segment back; null is ignored.
void releaseSegment(SnakeSegment* segment);

// Makes the n-th allocation from now on fail (1: the next one); 0 disarms. Fires once.
void failNthSegmentAllocation(int n);
// Segments handed out and not yet given back.
long liveSegmentCount();
// Allocation attempts so far, failed ones included.
long segmentAllocationAttempts();
