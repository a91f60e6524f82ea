// The web build's wide-character fill: emscripten's C library sets one wchar_t at a time, and the
// frame's background and the painter's long fills go through it (most of a frame's cost there).
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace {

wchar_t* fillByStores(wchar_t* out, wchar_t value, size_t count)
{
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    uint32_t pixel;
    std::memcpy(&pixel, &value, sizeof pixel);
    const uint64_t two = uint64_t(pixel) << 32 | pixel;
    size_t i = 0;
    // Four pixels-pairs a step once the start is 8-byte aligned.
    if (count > 0 && reinterpret_cast<uintptr_t>(out) % 8 != 0) {
        out[0] = value;
        i = 1;
    }
    for (; i + 8 <= count; i += 8) {
        uint64_t* at = reinterpret_cast<uint64_t*>(out + i);
        at[0] = two;
        at[1] = two;
        at[2] = two;
        at[3] = two;
    }
    for (; i < count; ++i)
        out[i] = value;
    return out;
}

} // namespace

// A long fill stores its first pixels, then doubles them with memcpy (bulk memory's single copy
// instruction, which the engine runs as its own wide copy).
extern "C" wchar_t* wmemset(wchar_t* out, wchar_t value, size_t count)
{
    constexpr size_t seed = 64;
    if (count < 4 * seed)
        return fillByStores(out, value, count);
    fillByStores(out, value, seed);
    for (size_t filled = seed; filled < count;) {
        const size_t more = filled < count - filled ? filled : count - filled;
        std::memcpy(out + filled, out, more * sizeof(wchar_t));
        filled += more;
    }
    return out;
}
