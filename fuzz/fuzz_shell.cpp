// Fuzzes the whole shell: each input byte is a key or a burst of ticks, checked after every event.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/checked_session.h"

// Bytes below this are tick bursts of 1 to TICK_BYTES ticks; the rest pick a key.
constexpr int TICK_BYTES = 64;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckedSession session;
    for (size_t i = 0; i < size && !session.quitRequested(); ++i) {
        const int b = data[i];
        std::string why;
        if (b < TICK_BYTES) {
            for (int t = 0; t <= b && why.empty(); ++t)
                why = session.tick();
        } else {
            why = session.key(SESSION_KEYS[(b - TICK_BYTES) % SESSION_KEY_COUNT]);
        }
        if (!why.empty()) {
            std::fprintf(stderr, "fuzz_shell: after byte %zu: %s\n", i, why.c_str());
            std::abort();
        }
    }
    return 0;
}
