// Counts heap allocations (malloc, calloc, realloc, operator new) while counting is switched on.
#pragma once

#include <cstdint>

namespace alloc_counter {
void start();
// Stops counting and returns the allocations seen since start().
std::uint64_t stop();
}
