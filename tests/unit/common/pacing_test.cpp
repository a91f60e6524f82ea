// Tick pacing: counting towards a due step, the counts before it, and skipping many counts at once.
#include <gtest/gtest.h>

#include <vector>

#include "common/screen.h"

namespace {

TEST(Pacing, CountsBeforeDueAreTheCallsThatDoNotComeDue)
{
    for (int32_t every : {-1, 0, 1, 2, 3, 5, 11}) {
        for (int32_t start = 0; start <= 12; ++start) {
            int32_t count = start;
            uint64_t notDue = 0;
            while (!countTowardsRepaint(count, every))
                ++notDue;
            EXPECT_EQ(countsBeforeDue(start, every), notDue) << "every " << every << ", from " << start;
        }
    }
}

// Against the plain calls: the counter and whether any came due, for counters at, below and
// above the pace (a level raised under a running count) and for runs shorter and longer than it.
TEST(Pacing, SkippingCountsIsTheSameAsCountingThemOneByOne)
{
    std::vector<uint64_t> runs;
    for (uint64_t n = 0; n <= 25; ++n)
        runs.push_back(n);
    for (uint64_t n : {99u, 100u, 101u, 1000u, 123457u})
        runs.push_back(n);
    for (int32_t every : {-1, 0, 1, 2, 3, 4, 5, 11}) {
        for (int32_t start = 0; start <= 13; ++start) {
            for (uint64_t n : runs) {
                int32_t counted = start;
                bool anyDue = false;
                for (uint64_t i = 0; i < n; ++i)
                    anyDue = countTowardsRepaint(counted, every) || anyDue;
                int32_t skipped = start;
                const bool skippedDue = skipCountedTicks(skipped, every, n);
                ASSERT_EQ(skipped, counted) << "every " << every << ", from " << start << ", " << n << " counts";
                ASSERT_EQ(skippedDue, anyDue) << "every " << every << ", from " << start << ", " << n << " counts";
            }
        }
    }
}

} // namespace
