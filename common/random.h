// The program's one random sequence: glibc's rand() algorithm, so every C library gives the same boards.
#pragma once

#include <cstdint>

// The next number of the sequence, 0 .. 2^31 - 1, exactly as glibc's rand() would return it.
int nextRandom();

// Starts the sequence again from `seed`, as srand(seed) does on glibc; seeds 0 and 1 both give
// the sequence of a program that never seeds, which is where the program starts.
void seedRandom(unsigned seed);

// The whole state of the sequence, to come back to: a test plays one stretch of a game in two ways
// from the same state and compares what each drew.
struct RandomState {
    uint32_t words[31];
    int front;
    int rear;
    friend bool operator==(const RandomState&, const RandomState&) = default;
};
RandomState randomState();
void restoreRandom(const RandomState& state);
