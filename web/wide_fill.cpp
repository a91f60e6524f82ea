// The web build's wide-character fill: emscripten's C library sets one wchar_t at a time, and the
// frame's background and the painter's long fills go through it (most of a frame's cost there).
// A fill of a whole frame copies a small block already filled with the colour (held here, between
// calls: the web build's C library, not the core), so it reads from the fastest cache and only
// its writes go further.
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

// 16 KiB of one colour, filled again when a fill asks for another.
struct FilledBlock {
    static constexpr size_t count = 4096;
    alignas(8) wchar_t pixels[count];
    wchar_t value = 0;
    bool filled = false;
};
FilledBlock block;

wchar_t* fillFromBlock(wchar_t* out, wchar_t value, size_t count)
{
    if (!block.filled || block.value != value) {
        fillByStores(block.pixels, value, FilledBlock::count);
        block.value = value;
        block.filled = true;
    }
    size_t i = 0;
    for (; i + FilledBlock::count <= count; i += FilledBlock::count)
        std::memcpy(out + i, block.pixels, sizeof block.pixels);
    std::memcpy(out + i, block.pixels, (count - i) * sizeof(wchar_t));
    return out;
}

} // namespace

// A fill of a block's size or more copies the filled block; a shorter long fill stores its first
// pixels, then doubles them with memcpy (bulk memory's single copy instruction, which the engine
// runs as its own wide copy).
extern "C" wchar_t* wmemset(wchar_t* out, wchar_t value, size_t count)
{
    constexpr size_t seed = 64;
    if (count < 4 * seed)
        return fillByStores(out, value, count);
    if (count >= FilledBlock::count)
        return fillFromBlock(out, value, count);
    fillByStores(out, value, seed);
    for (size_t filled = seed; filled < count;) {
        const size_t more = filled < count - filled ? filled : count - filled;
        std::memcpy(out + filled, out, more * sizeof(wchar_t));
        filled += more;
    }
    return out;
}
