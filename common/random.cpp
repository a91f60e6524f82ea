// glibc's default generator: an additive lagged-Fibonacci sequence (x[i] = x[i-3] + x[i-31]) over 31 words.
#include "common/random.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

constexpr int DEGREE = 31;     // words of state
constexpr int SEPARATION = 3;  // distance between the two taps
static_assert(DEGREE == sizeof(RandomState::words) / sizeof(RandomState::words[0]));
constexpr int WARM_UP = 10 * DEGREE;

struct Generator {
    uint32_t state[DEGREE];
    int front = SEPARATION;
    int rear = 0;

    explicit Generator(unsigned seed) { seed_(seed); }

    void seed_(unsigned seed)
    {
        if (seed == 0)
            seed = 1;
        int32_t word = int32_t(seed);
        state[0] = uint32_t(word);
        for (int i = 1; i < DEGREE; ++i) {
            // word = 16807 * word mod (2^31 - 1), without overflowing 31 bits (Schrage's method).
            const long hi = word / 127773;
            const long lo = word % 127773;
            word = int32_t(16807 * lo - 2836 * hi);
            if (word < 0)
                word += 2147483647;
            state[i] = uint32_t(word);
        }
        front = SEPARATION;
        rear = 0;
        for (int i = 0; i < WARM_UP; ++i)
            next();
    }

    int next()
    {
        state[front] += state[rear];
        const int result = int(state[front] >> 1);
        front = front + 1 == DEGREE ? 0 : front + 1;
        rear = rear + 1 == DEGREE ? 0 : rear + 1;
        return result;
    }
};

Generator& generator()
{
    static Generator g(1);
    return g;
}

} // namespace

int nextRandom()
{
    return generator().next();
}

void seedRandom(unsigned seed)
{
    generator().seed_(seed);
}

RandomState randomState()
{
    const Generator& g = generator();
    RandomState state{};
    std::copy(std::begin(g.state), std::end(g.state), state.words);
    state.front = g.front;
    state.rear = g.rear;
    return state;
}

void restoreRandom(const RandomState& state)
{
    Generator& g = generator();
    std::copy(std::begin(state.words), std::end(state.words), g.state);
    g.front = state.front;
    g.rear = state.rear;
}
