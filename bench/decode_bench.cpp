// Decode benchmarks: gamebg.png through the libpng decoder, from a screen-sized picture to the
// largest accepted (4096 x 4096 16-bit RGBA, every row Paeth-filtered, plain and interlaced),
// whose whole decode must stay well under a second.
#include <benchmark/benchmark.h>
#include <png.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "imageio/png_decode.h"

namespace {

void append(png_structp png, png_bytep data, size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// A PNG of the given shape; `noise` fills the samples with random bytes, otherwise zeros.
std::string makePng(int width, int height, int bitDepth, int colourType, bool interlaced, bool noise)
{
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, nullptr);
    png_set_IHDR(png, info, width, height, bitDepth, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_PAETH);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    const int channels = colourType == 6 ? 4 : colourType == 2 ? 3 : 1;
    std::vector<png_byte> row(size_t(width) * channels * (bitDepth / 8));
    std::mt19937 random(5);
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            if (noise)
                for (png_byte& b : row)
                    b = png_byte(random());
            png_write_row(png, row.data());
        }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

void decode(benchmark::State& state, const std::string& file)
{
    auto picture = std::make_unique<Picture>();
    std::string reason;
    for (auto _ : state) {
        const bool ok =
            decodePngBackground(reinterpret_cast<const unsigned char*>(file.data()), file.size(), *picture, reason);
        if (!ok)
            state.SkipWithError(reason.c_str());
        benchmark::DoNotOptimize(picture->pixels[0]);
    }
    state.counters["file_KiB"] = double(file.size()) / 1024;
}

struct DecodeCase {
    const char* name;
    int width, height, depth, colourType;
    bool interlaced, noise;
};

// Each file is made once, on its benchmark's first run.
const std::string& fileOf(const DecodeCase& c)
{
    static std::map<std::string, std::string> files;
    std::string& file = files[c.name];
    if (file.empty())
        file = makePng(c.width, c.height, c.depth, c.colourType, c.interlaced, c.noise);
    return file;
}

} // namespace

void registerDecodeBenchmarks()
{
    static const DecodeCase cases[] = {
        {"decode/screen_rgb8", 240, 320, 8, 2, false, true},
        {"decode/largest_rgba16", 4096, 4096, 16, 6, false, false},
        {"decode/largest_rgba16_interlaced", 4096, 4096, 16, 6, true, false},
    };
    for (const DecodeCase& c : cases)
        benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& state) { decode(state, fileOf(c)); })
            ->Unit(benchmark::kMillisecond);
}
