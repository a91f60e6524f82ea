// A random sequence: glibc's rand() algorithm, so every C library gives the same boards. Each shell owns one.
#pragma once

#include <cstdint>

// The numbers of one sequence, in the order they are drawn. A new sequence is the one of a
// program that never seeds glibc's rand(); copies go on independently from the same state (a
// test plays one stretch of a game in two ways from one state and compares what each drew).
class Random {
public:
    Random() { seed(1); }
    explicit Random(unsigned seed) { this->seed(seed); }

    // The next number of the sequence, 0 .. 2^31 - 1, exactly as glibc's rand() would return it.
    int next();
    // Starts the sequence again from `seed`, as srand(seed) does on glibc; seeds 0 and 1 both give
    // the sequence of a program that never seeds.
    void seed(unsigned seed);

    friend bool operator==(const Random&, const Random&) = default;

private:
    static constexpr int DEGREE = 31; // words of state
    uint32_t words_[DEGREE];
    int front_ = 0;
    int rear_ = 0;
};
