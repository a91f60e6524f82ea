// A long randomized session through the shell: keys and clicks chosen by its own seeded generator, every
// screen visited in turn, checks after every event, and resident memory that must stay flat.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "shell/keymap.h"
#include "fuzz/checked_session.h"

// gcc says __SANITIZE_ADDRESS__, clang (before 15) only __has_feature(address_sanitizer): without
// the second, a clang build kept ASan's 256 MiB quarantine of freed blocks, whose filling read as
// 16 MiB of growth over a million ticks.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN_BUILD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(SOAK_ASAN_BUILD)
#define SOAK_UNDER_ASAN 1
// A small quarantine of freed blocks (1 MiB, not 256), so the allocator's own reserve fills up
// during the warm-up and does not read as growth afterwards.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=1"; }
// Bytes of heap the program holds right now (freed blocks in quarantine not counted).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr long RSS_GROWTH_LIMIT_KIB = 4 * 1024;
#ifdef SOAK_UNDER_ASAN
constexpr long HEAP_GROWTH_LIMIT_BYTES = 64 * 1024;
#endif
constexpr long TICKS_PER_VISIT = 2500;

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Soak {
    CheckedSession session;
    std::mt19937 random;
    long ticks = 0;
    long keys = 0;
    long clicks = 0;
    std::vector<long> ticksOn; // by screen

    explicit Soak(unsigned seed) : random(seed), ticksOn(session.shell().screenCount()) {}
    // The games, entries 1 and up of the menu.
    int gameCount() const { return session.shell().screenCount() - 1; }

    void fail(const std::string& why)
    {
        std::fprintf(stderr, "soak: after %ld ticks, %ld keys and %ld clicks: %s\n", ticks, keys, clicks, why.c_str());
        std::exit(1);
    }
    void press(int code)
    {
        ++keys;
        if (const std::string why = session.key(code); !why.empty())
            fail(why);
    }
    void tick()
    {
        ++ticks;
        ++ticksOn[session.shell().currentScreen()];
        if (const std::string why = session.tick(); !why.empty())
            fail(why);
    }
    // Back to the menu, move the highlight to `entry` and start it.
    void visit(int entry)
    {
        press(HandsetKey::F11);
        tick();
        for (int tries = 0; session.shell().menu().selectedEntry != entry && tries < 12; ++tries) {
            press(HandsetKey::Right);
            tick();
        }
        press(HandsetKey::Return);
        if (session.shell().currentScreen() != entry)
            fail("could not start entry " + std::to_string(entry));
    }
    // One random event: mostly ticks, otherwise any key but hang-up, or a click in or near the picture.
    void randomEvent()
    {
        std::uniform_int_distribution<int> kind(0, 10);
        const int k = kind(random);
        if (k < 7) {
            std::uniform_int_distribution<int> burst(1, 8);
            for (int n = burst(random); n > 0; --n)
                tick();
        } else if (k == 10) {
            std::uniform_int_distribution<int> x(-10, 250), y(-10, 330), button(0, 1);
            ++clicks;
            // Drawn in named steps: the order of a call's arguments is the compiler's choice, the
            // seed's session must be the same with every compiler.
            const int atX = x(random);
            const int atY = y(random);
            const bool secondary = button(random) == 1;
            if (const std::string why = session.click(atX, atY, secondary); !why.empty())
                fail(why);
        } else {
            std::uniform_int_distribution<int> pick(0, SESSION_KEY_COUNT - 2);
            press(SESSION_KEYS[pick(random)]);
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    long total = 50'000;
    unsigned seed = 8;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--ticks") == 0)
            total = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
    }
    if (total < 10'000) {
        std::fprintf(stderr, "usage: soak [--ticks N (at least 10000)] [--seed S]\n");
        return 2;
    }
    const long startKiB = residentKiB();
    Soak soak(seed);
    const long warmUp = total * 3 / 10;
    long warmKiB = 0;
    [[maybe_unused]] long warmHeap = 0;
    int entry = 0;
    while (soak.ticks < total) {
        if (soak.ticks / TICKS_PER_VISIT >= entry) {
            soak.visit(entry % soak.gameCount() + 1);
            ++entry;
        }
        soak.randomEvent();
        if (warmKiB == 0 && soak.ticks >= warmUp) {
            warmKiB = residentKiB();
#ifdef SOAK_UNDER_ASAN
            warmHeap = long(__sanitizer_get_current_allocated_bytes());
#endif
        }
    }
    const long endKiB = residentKiB();
    std::printf("soak: %ld ticks, %ld keys, %ld clicks, %ld dialogs, seed %u\n", soak.ticks, soak.keys, soak.clicks,
                soak.session.dialogsShown(), seed);
    std::printf("soak: ticks on");
    for (int s = 0; s < int(soak.ticksOn.size()); ++s)
        std::printf("%s %s %ld", s == 0 ? "" : ",", soak.session.shell().screen(ScreenId(s)).entry().name,
                    soak.ticksOn[s]);
    std::printf("\n");
    std::printf("soak: RSS start %ld KiB, after warm-up %ld KiB, end %ld KiB\n", startKiB, warmKiB, endKiB);
    for (int s = 0; s < int(soak.ticksOn.size()); ++s)
        if (soak.ticksOn[s] == 0)
            soak.fail("screen " + std::to_string(s) + " never showed");
#ifdef SOAK_UNDER_ASAN
    const long endHeap = long(__sanitizer_get_current_allocated_bytes());
    std::printf("soak: heap in use after warm-up %ld bytes, end %ld bytes\n", warmHeap, endHeap);
    if (endHeap - warmHeap > HEAP_GROWTH_LIMIT_BYTES)
        soak.fail("heap in use grew by " + std::to_string(endHeap - warmHeap) + " bytes after warm-up");
#endif
    if (endKiB - warmKiB > RSS_GROWTH_LIMIT_KIB)
        soak.fail("resident memory grew by " + std::to_string(endKiB - warmKiB) + " KiB after warm-up");
    return 0;
}
