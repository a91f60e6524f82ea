// The test PNG writer: sample patterns by colour type, libpng with packing and interlacing.
#include "imageio/test_png_files.h"

#include <png.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

// libpng's write callback: the io pointer is the string that makeTestPng passed to
// png_set_write_fn, and each call adds the next piece of the file at its end.
void append(png_structp png, png_bytep data, size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// libpng requires that an error handler never returns. Throwing takes the error straight to
// makeTestPng's caller, so no setjmp is needed there.
void fail(png_structp, png_const_charp message)
{
    throw std::runtime_error(std::string("test PNG: ") + message);
}

// Also receives the benign errors that makeTestPng turns into warnings, such as a palette index
// beyond the palette.
void ignore(png_structp, png_const_charp) {}

int channelsOf(int colourType)
{
    switch (colourType) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    default: return 4;
    }
}

// Sample values of one pixel; `shown` is its index within the visible top-left part, or -1.
struct SampleMaker {
    const TestPng& spec;
    std::mt19937 random;
    uint32_t max() const { return (1u << spec.bitDepth) - 1; }

    uint32_t sixteen()
    {
        // Extremes and their neighbours now and then, random values otherwise.
        static const uint32_t edges[] = {0, 1, 2, 127, 128, 255, 256, 257, 32767, 32768, 65279, 65534, 65535};
        const uint32_t pick = random() % 8;
        return pick == 0 ? edges[random() % std::size(edges)] : random() & 0xffff;
    }

    // Fills the first channelsOf(colourType) entries of `s`. Visible pixels count upwards from
    // their index; the others start from a random value.
    void pixel(long shown, uint32_t* s)
    {
        const int channels = channelsOf(spec.colourType);
        const uint32_t v = shown >= 0 ? uint32_t(shown) : random();
        // Grey below 16 bits and palette indices wrap at the depth's maximum. With 2 bits, `shown`
        // 3 gives index 3, which lies beyond a palette of three entries.
        if (spec.bitDepth < 16 && (channels == 1)) {
            s[0] = v & max();
        } else if (spec.bitDepth == 8) {
            // Every pair of first sample and alpha (or second sample) appears once in 65536 pixels.
            s[0] = v & 0xff;
            for (int c = 1; c < channels; ++c)
                s[c] = random() & 0xff;
            // The low byte of the index is the first sample and the next byte the alpha: `shown`
            // 258 gives sample 2, alpha 1.
            if (channels == 2 || channels == 4)
                s[channels - 1] = (v >> 8) & 0xff;
        } else if (channels == 1) {
            s[0] = v & 0xffff;
        } else {
            for (int c = 0; c < channels; ++c)
                s[c] = sixteen();
        }
    }
};

} // namespace

// Everything random comes from spec.seed, so equal specs give equal bytes, and setting
// omitKeyChunk changes no pixel.
std::string makeTestPng(const TestPng& spec)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
    png_infop info = png_create_info_struct(png);
    png_set_benign_errors(png, 1); // palette indices beyond the palette are wanted here
    png_set_write_fn(png, &bytes, append, nullptr);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colourType,
                 spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);

    std::mt19937 random(spec.seed);
    std::vector<png_color> palette(size_t(std::max(spec.paletteSize, 1)));
    std::vector<png_byte> alpha(size_t(std::max(spec.paletteAlphaCount, 1)));
    // The braces fix the order of the three draws as red, green, blue, which keeps the palette
    // reproducible.
    for (png_color& c : palette)
        c = {png_byte(random()), png_byte(random()), png_byte(random())};
    // Even a short alpha table gets the extremes: a single entry makes index 0 fully transparent,
    // and later indices stay opaque.
    for (size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = i < 4 ? png_byte(i == 0 ? 0 : i == 1 ? 255 : i == 2 ? 1 : 254) : png_byte(random());
    if (spec.colourType == 3) {
        png_set_PLTE(png, info, palette.data(), spec.paletteSize);
        if (spec.paletteAlphaCount > 0)
            png_set_tRNS(png, info, alpha.data(), spec.paletteAlphaCount, nullptr);
    }
    // The colour key: a value the pattern shows, and every seventh shown pixel has it.
    png_color_16 key{};
    // The key must fit the bit depth. At 16 bits it is 40000, 20000, 13333 for red, green, blue.
    const uint16_t keyValue = spec.bitDepth == 1 ? 1 : spec.bitDepth < 8 ? 2 : spec.bitDepth == 8 ? 77 : 40000;
    key.gray = key.red = keyValue;
    key.green = uint16_t(keyValue / 2);
    key.blue = uint16_t(keyValue / 3);
    if (spec.colourKey && !spec.omitKeyChunk)
        png_set_tRNS(png, info, nullptr, 0, &key);

    png_write_info(png, info);
    // Rows below hold one byte per sample even at 1, 2 or 4 bits; libpng packs them while writing.
    if (spec.bitDepth < 8)
        png_set_packing(png);

    const int channels = channelsOf(spec.colourType);
    const int sampleBytes = spec.bitDepth == 16 ? 2 : 1;
    const size_t rowBytes = size_t(spec.width) * channels * sampleBytes;
    std::vector<std::vector<png_byte>> rows(size_t(spec.height), std::vector<png_byte>(rowBytes));
    // A generator of its own keeps the samples independent of how many draws the palette took.
    SampleMaker maker{spec, std::mt19937(spec.seed + 1)};
    const int shownWidth = std::min(spec.width, 240);
    for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x) {
            // The index must be counted as hasKeyColour expects. In a picture 251 wide, columns
            // 240 to 250 get -1 and the second row starts at 240.
            const long shown = x < 240 && y < 320 ? long(y) * shownWidth + x : -1;
            uint32_t s[4] = {};
            maker.pixel(shown, s);
            // The key replaces samples already drawn, so keyed pixels leave the random sequence of
            // later ones unchanged.
            if (hasKeyColour(spec, shown)) {
                s[0] = channels == 1 ? key.gray : key.red;
                if (channels == 3) {
                    s[1] = key.green;
                    s[2] = key.blue;
                }
            }
            png_byte* out = rows[size_t(y)].data() + size_t(x) * channels * sampleBytes;
            for (int c = 0; c < channels; ++c) {
                // PNG stores 16-bit samples high byte first: 40000 becomes 0x9c, 0x40.
                if (sampleBytes == 2) {
                    out[2 * c] = png_byte(s[c] >> 8);
                    out[2 * c + 1] = png_byte(s[c]);
                } else {
                    out[c] = png_byte(s[c]);
                }
            }
        }
    }
    // Interlacing passes over the picture several times, so all rows stay in memory, and `rows`
    // must not change while these pointers are used.
    std::vector<png_bytep> pointers;
    for (auto& r : rows)
        pointers.push_back(r.data());
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}
