// Shot benchmarks: a frame written as PNG by pelmora-replay's writer at its Compact and Fast
// settings, beside a minimal writer (one fixed filter, the picture deflated in one call at the same
// zlib level, three chunks), all to /dev/null.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bench/scenes.h"
#include "imageio/png_write.h"

namespace {

// Times the encoding of one finished frame through four routes. shot draws the scene once before
// its loop, so drawing stays out of the timing, then picks the route by number. The minimal route
// filters the rows, deflates them in one call and has appendChunk wrap each part. Its buffers are
// static and shared between calls, so it must not run on two threads at once.
void appendChunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, uint32_t size)
{
    const auto be32 = [&out](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<unsigned char>(v >> shift));
    };
    be32(size);
    // The checksum covers the type and data but not the length, so it starts here.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    be32(uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// The smallest honest PNG writer: rows filtered by `filter` (1 Sub, 2 Up), deflated at `level`.
void writeMinimalPng(const Picture& picture, int filter, int level)
{
    constexpr int rowBytes = Picture::width * 3;
    static std::vector<unsigned char> raw(std::size_t(Picture::height) * (rowBytes + 1));
    static std::vector<unsigned char> packed(compressBound(uLong(raw.size())));
    static std::vector<unsigned char> file;
    // Zeros stand for the row above the first one, which is what the Up filter expects there.
    unsigned char previous[rowBytes] = {}, row[rowBytes];
    unsigned char* to = raw.data();
    for (int y = 0; y < Picture::height; ++y) {
        const uint32_t* in = picture.row(y);
        for (int x = 0; x < Picture::width; ++x) {
            row[3 * x] = uint8_t(in[x] >> 16);
            row[3 * x + 1] = uint8_t(in[x] >> 8);
            row[3 * x + 2] = uint8_t(in[x]);
        }
        *to++ = uint8_t(filter);
        // Differences wrap modulo 256: 10 after 20 is stored as 246. Sub looks back three bytes,
        // to the same channel of the pixel on the left; the first pixel has none and counts it as
        // 0.
        for (int i = 0; i < rowBytes; ++i)
            to[i] = uint8_t(row[i] - (filter == 1 ? (i >= 3 ? row[i - 3] : 0) : previous[i]));
        to += rowBytes;
        std::copy(row, row + rowBytes, previous);
    }
    // Goes in as the room available, which compressBound made enough for the worst case, and comes
    // out as the packed length.
    uLongf size = uLongf(packed.size());
    compress2(packed.data(), &size, raw.data(), uLong(raw.size()), level);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Big-endian width 0,0,0,240 and height 0,0,1,64 (256 + 64 = 320), then 8 bits a channel,
    // colour type 2 (RGB) and no interlacing.
    const unsigned char header[13] = {0, 0, 0, 240, 0, 0, 1, 64, 8, 2, 0, 0, 0};
    file.assign(signature, signature + 8);
    appendChunk(file, "IHDR", header, 13);
    appendChunk(file, "IDAT", packed.data(), uint32_t(size));
    appendChunk(file, "IEND", nullptr, 0);
    const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
        ssize_t written = ::write(fd, file.data(), file.size());
        (void)written;
        ::close(fd);
    }
}

void shot(benchmark::State& state, SceneId id, int how)
{
    auto scene = makeScene(id);
    renderScene(*scene);
    const Picture& frame = scene->renderer.frame();
    std::string error;
    for (auto _ : state) {
        if (how == 0)
            writePng("/dev/null", frame, error, PngSpeed::Compact);
        else if (how == 1)
            writePng("/dev/null", frame, error, PngSpeed::Fast);
        else
            writeMinimalPng(frame, how == 2 ? 1 : 2, 6);
    }
}

} // namespace

void registerPngBenchmarks()
{
    const std::pair<SceneId, const char*> scenes[] = {{SceneId::Menu, "menu"}, {SceneId::Mine, "mine"}, {SceneId::Banner, "banner"}};
    for (const auto& [id, name] : scenes) {
        // The last number is shot's `how`: 2 becomes filter 1 (Sub) and 3 becomes filter 2 (Up),
        // both at zlib level 6.
        benchmark::RegisterBenchmark((std::string("png_compact/") + name).c_str(), shot, id, 0);
        benchmark::RegisterBenchmark((std::string("png_fast/") + name).c_str(), shot, id, 1);
        benchmark::RegisterBenchmark((std::string("png_minimal_sub/") + name).c_str(), shot, id, 2);
        benchmark::RegisterBenchmark((std::string("png_minimal_up/") + name).c_str(), shot, id, 3);
    }
}
