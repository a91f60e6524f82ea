// The program's random sequence against the C library's own rand(), on glibc where the two must agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "common/random.h"

#if defined(__GLIBC__)
// A long stretch from the start (a fresh program), then after re-seeding with seeds that
// exercise Schrage's reduction: 0 (taken as 1), small, large, and above INT32_MAX.
TEST(RandomSequence, MatchesGlibcRandFromStartAndAfterReseeding)
{
    struct Case {
        bool reseed;
        unsigned seed;
    };
    const Case cases[] = {{false, 0}, {true, 1}, {true, 0}, {true, 7}, {true, 127773}, {true, 2147483646u},
                          {true, 2147483647u}, {true, 3000000000u}, {true, 4294967295u}};
    Random random;
    for (const Case& c : cases) {
        if (c.reseed) {
            std::srand(c.seed);
            random.seed(c.seed);
        } else {
            // Both start as a program that never seeded.
            std::srand(1);
            random = Random();
        }
        for (int i = 0; i < 100000; ++i) {
            const int expected = std::rand();
            ASSERT_EQ(random.next(), expected) << "seed " << c.seed << ", draw " << i;
        }
    }
}
#endif

TEST(RandomSequence, KnownStartAndRange)
{
    Random random;
    // The first numbers every glibc program that never seeds gets.
    EXPECT_EQ(random.next(), 1804289383);
    EXPECT_EQ(random.next(), 846930886);
    EXPECT_EQ(random.next(), 1681692777);
    random.seed(0);
    EXPECT_EQ(random.next(), 1804289383) << "seed 0 is taken as 1";
    for (int i = 0; i < 10000; ++i) {
        const int n = random.next();
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 2147483647);
    }
}

// A state taken and given back replays the same numbers, whatever was drawn in between.
TEST(RandomSequence, ARestoredStateDrawsTheSameNumbersAgain)
{
    Random random(5);
    for (int i = 0; i < 40; ++i)
        random.next();
    const Random saved = random;
    std::vector<int> first;
    for (int i = 0; i < 100; ++i)
        first.push_back(random.next());
    EXPECT_FALSE(random == saved);
    random = saved;
    EXPECT_TRUE(random == saved);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(random.next(), first[size_t(i)]) << "draw " << i;
}

// Each sequence goes on alone: drawing from one leaves another where it was.
TEST(RandomSequence, TwoSequencesGoOnIndependently)
{
    Random a, b;
    for (int i = 0; i < 1000; ++i)
        a.next();
    EXPECT_EQ(b.next(), 1804289383);
    EXPECT_EQ(b.next(), 846930886);
    EXPECT_FALSE(a == b);
}
