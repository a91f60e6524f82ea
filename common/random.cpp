// glibc's default generator: an additive lagged-Fibonacci sequence (x[i] = x[i-3] + x[i-31]) over 31 words.
#include "common/random.h"

namespace {

constexpr int SEPARATION = 3; // distance between the two taps
constexpr int WARM_UP = 310;  // ten rounds of the 31 words

} // namespace

void Random::seed(unsigned seed)
{
    if (seed == 0)
        seed = 1;
    int32_t word = int32_t(seed);
    words_[0] = uint32_t(word);
    for (int i = 1; i < DEGREE; ++i) {
        // word = 16807 * word mod (2^31 - 1), without overflowing 31 bits (Schrage's method).
        const long hi = word / 127773;
        const long lo = word % 127773;
        word = int32_t(16807 * lo - 2836 * hi);
        if (word < 0)
            word += 2147483647;
        words_[i] = uint32_t(word);
    }
    front_ = SEPARATION;
    rear_ = 0;
    for (int i = 0; i < WARM_UP; ++i)
        next();
}

int Random::next()
{
    words_[front_] += words_[rear_];
    const int result = int(words_[front_] >> 1);
    front_ = front_ + 1 == DEGREE ? 0 : front_ + 1;
    rear_ = rear_ + 1 == DEGREE ? 0 : rear_ + 1;
    return result;
}
