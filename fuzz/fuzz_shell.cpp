// Fuzzes the whole shell: each input byte is a key, a burst of ticks or a click, checked after every event.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/checked_session.h"

// Bytes below this are tick bursts of 1 to TICK_BYTES ticks; from CLICK_BYTE on a click (its
// low bit the secondary button) at the point the next two bytes give, a little beyond the
// picture on every side; the rest pick a key.
constexpr int TICK_BYTES = 64;
constexpr int CLICK_BYTE = 240;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckedSession session;
    for (size_t i = 0; i < size && !session.quitRequested(); ++i) {
        const int b = data[i];
        std::string why;
        if (b < TICK_BYTES) {
            for (int t = 0; t <= b && why.empty(); ++t)
                why = session.tick();
        } else if (b >= CLICK_BYTE && i + 2 < size) {
            const int x = int(data[i + 1]) - 8, y = int(data[i + 2]) * 4 / 3 - 8;
            why = session.click(x, y, (b & 1) != 0);
            i += 2;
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
