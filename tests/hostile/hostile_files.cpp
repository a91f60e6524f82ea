// Hostile gamebg.png makers; the bomb is a hand-built PNG whose pixel data deflates row by row.
#include "hostile/hostile_files.h"

#include <QBuffer>
#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>
#include <vector>
#include <zlib.h>

namespace {

// Builds input files for tests: PNGs put together by hand from zlib streams, seeded noise, a real
// PNG cut short, and one-colour images. Rows of pixels are deflated, the stream goes into IDAT
// chunks, and each chunk gets its length in front and its CRC behind, most significant byte first.
// writeZeroPng collects the compressed file in memory and passes it to writeBytes, while
// writePngWithSurplus streams its chunks to an open file in the order PNG requires.
void putBigEndian(std::string& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((v >> shift) & 0xff);
}

void putChunk(std::string& out, const char* type, const std::string& data)
{
    putBigEndian(out, uint32_t(data.size()));
    // The CRC covers type and data but not the length, so these two are joined before it is
    // computed.
    std::string body = std::string(type, 4) + data;
    out += body;
    putBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

} // namespace

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // A failed open shows up here too, because writing to a stream that did not open leaves it
    // failed.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

void writeDecompressionBomb(const std::string& path, int width, int height)
{
    // At 1 bit a pixel a row of 10000 pixels is 1250 bytes and a filter byte before deflating.
    writeZeroPng(path, width, height, 1, 0, false, 0);
}

void writeZeroPng(const std::string& path, int width, int height, int bitDepth, int colourType, bool interlaced,
                  int filter)
{
    // Samples per pixel, indexed by colour type, which must be 0 to 6; PNG does not define 1 and
    // 5. Type 6 at depth 8 gives 8 * 4 = 32 bits.
    const int channels[] = {1, 0, 3, 1, 2, 0, 4};
    const int bitsPerPixel = bitDepth * channels[colourType];
    std::string header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    header += char(bitDepth);
    header += char(colourType);
    header += std::string(2, '\0');
    header += char(interlaced ? 1 : 0);

    // The seven Adam7 passes (first column, first row, column step, row step), or the whole image.
    struct Pass {
        int x0, y0, dx, dy;
    };
    const std::vector<Pass> passes = interlaced
        ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
        : std::vector<Pass>{{0, 0, 1, 1}};
    z_stream z{};
    deflateInit(&z, 9);
    std::string compressed;
    unsigned char out[65536];
    auto feed = [&](const unsigned char* data, size_t size, bool last) {
        z.next_in = const_cast<unsigned char*>(data);
        z.avail_in = uInt(size);
        // A full output buffer may mean deflate holds more, so the loop goes on until a call
        // leaves room to spare and no input.
        do {
            z.next_out = out;
            z.avail_out = sizeof out;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<char*>(out), sizeof out - z.avail_out);
        } while (z.avail_out == 0 || z.avail_in > 0);
    };
    std::vector<unsigned char> row;
    for (const Pass& p : passes) {
        // Rounded up, counting from the pass's first column: width 13 in the second pass gives (13
        // - 4 + 7) / 8 = 2, columns 4 and 12.
        const int columns = width > p.x0 ? (width - p.x0 + p.dx - 1) / p.dx : 0;
        const int rows = height > p.y0 ? (height - p.y0 + p.dy - 1) / p.dy : 0;
        // A pass without columns has no rows in the stream, not even their filter bytes.
        if (columns == 0)
            continue;
        // The filter byte, then the pixels rounded up to whole bytes: 10 columns of 1 bit make 1 +
        // 2 bytes. The 64-bit product keeps wide images from overflowing int.
        row.assign(size_t(1 + (int64_t(columns) * bitsPerPixel + 7) / 8), 0);
        // Zero bytes next to zero neighbours decode to zero under every PNG filter, so one buffer
        // serves all rows of the pass.
        row[0] = uint8_t(filter);
        for (int y = 0; y < rows; ++y)
            feed(row.data(), row.size(), false);
    }
    // All passes share one zlib stream, so it is finished once, after the last; this writes the
    // final block and checksum.
    feed(nullptr, 0, true);
    deflateEnd(&z);

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", compressed);
    putChunk(png, "IEND", "");
    writeBytes(path, png);
}

// One chunk straight to the file, no copy of its data (the surplus file is written with flat memory).
void streamChunk(std::ofstream& file, const char* type, const std::string& data)
{
    std::string head;
    putBigEndian(head, uint32_t(data.size()));
    head.append(type, 4);
    file.write(head.data(), std::streamsize(head.size()));
    file.write(data.data(), std::streamsize(data.size()));
    // Running the CRC on from type to data gives the value of the joined bytes without joining
    // them.
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size()));
    std::string tail;
    putBigEndian(tail, uint32_t(crc));
    file.write(tail.data(), std::streamsize(tail.size()));
}

void writePngWithSurplus(const std::string& path, uint32_t rgb, bool interlaced, int surplusMiB)
{
    std::ofstream file(path, std::ios::binary);
    std::string header;
    putBigEndian(header, 1);
    putBigEndian(header, 1);
    // The explicit length keeps the two zero bytes, at which a plain C string would end.
    header += std::string("\x08\x02\x00\x00", 4);
    header += char(interlaced ? 1 : 0);
    file.write("\x89PNG\r\n\x1a\n", 8);
    streamChunk(file, "IHDR", header);

    // Each full flush leaves a self-contained, byte-aligned piece: the one for a MiB of zeros is
    // made once and repeated; the checksum is combined as if zlib had seen every byte.
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<unsigned char> out(64 * 1024);
    // Each call deflates its whole input in one go, so the result must fit in the 64 KiB buffer; a
    // MiB of zeros shrinks to about 1 KiB.
    auto flushed = [&](const unsigned char* data, size_t size) {
        z.next_in = const_cast<unsigned char*>(data);
        z.avail_in = uInt(size);
        z.next_out = out.data();
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FULL_FLUSH);
        return std::string(reinterpret_cast<char*>(out.data()), out.size() - z.avail_out);
    };
    // Filter byte 0, then red, green, blue: 0x123456 gives 00 12 34 56. The first Adam7 pass holds
    // the only pixel, so the row is the same interlaced or not.
    const unsigned char pixelRow[4] = {0, uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
    // This piece must come first: it carries the zlib header, which the zero piece made after it
    // lacks and so can be repeated.
    streamChunk(file, "IDAT", flushed(pixelRow, sizeof pixelRow));
    const std::vector<unsigned char> zeros(1 << 20, 0);
    const std::string zeroPiece = flushed(zeros.data(), zeros.size());
    deflateEnd(&z);
    uLong adler = adler32(adler32(0, nullptr, 0), pixelRow, sizeof pixelRow);
    const uLong zeroAdler = adler32(adler32(0, nullptr, 0), zeros.data(), uInt(zeros.size()));
    // 256 pieces a chunk, one buffer for all of them.
    std::string chunk;
    chunk.reserve(zeroPiece.size() * 256);
    for (int i = 0; i < surplusMiB; ++i) {
        chunk += zeroPiece;
        adler = adler32_combine(adler, zeroAdler, z_off_t(zeros.size()));
        // Written at every 256th piece and at the last: 600 MiB makes chunks of 256, 256 and 88
        // pieces.
        if (i % 256 == 255 || i == surplusMiB - 1) {
            streamChunk(file, "IDAT", chunk);
            chunk.clear();
        }
    }
    // The last block: empty, stored; then the checksum.
    std::string end("\x01\x00\x00\xff\xff", 5);
    putBigEndian(end, uint32_t(adler));
    streamChunk(file, "IDAT", end);
    streamChunk(file, "IEND", "");
    // Flushing pushes out what is still buffered, so a failure in any chunk is noticed before the
    // file closes.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

void writeRandomBytes(const std::string& path, int bytes)
{
    // The standard fixes this generator's sequence, so a given length yields the same bytes on
    // every run.
    std::mt19937 random(4242);
    std::string data;
    for (int i = 0; i < bytes; ++i)
        data += char(random() & 0xff);
    writeBytes(path, data);
}

void writeTruncatedPng(const std::string& path, const QImage& image, int keep)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // A `keep` beyond the encoded size writes the whole PNG.
    writeBytes(path, std::string(bytes.constData(), size_t(std::min<qsizetype>(keep, bytes.size()))));
}

QImage solidImage(int width, int height, QImage::Format format, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image.convertToFormat(format);
}
