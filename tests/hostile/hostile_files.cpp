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

void putBigEndian(std::string& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((v >> shift) & 0xff);
}

void putChunk(std::string& out, const char* type, const std::string& data)
{
    putBigEndian(out, uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    putBigEndian(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

void writeDecompressionBomb(const std::string& path, int width, int height)
{
    std::string header;
    putBigEndian(header, uint32_t(width));
    putBigEndian(header, uint32_t(height));
    header += char(1); // bit depth
    header += char(0); // greyscale
    header += std::string(3, '\0');

    z_stream z{};
    deflateInit(&z, 9);
    std::vector<unsigned char> row(size_t(1 + (width + 7) / 8), 0); // filter byte, then pixels
    std::string compressed;
    unsigned char out[65536];
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = last ? nullptr : row.data();
        z.avail_in = last ? 0 : uInt(row.size());
        do {
            z.next_out = out;
            z.avail_out = sizeof out;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(reinterpret_cast<char*>(out), sizeof out - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);

    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", compressed);
    putChunk(png, "IEND", "");
    writeFile(path, png);
}

void writeRandomBytes(const std::string& path, int bytes)
{
    std::mt19937 random(4242);
    std::string data;
    for (int i = 0; i < bytes; ++i)
        data += char(random() & 0xff);
    writeFile(path, data);
}

void writeTruncatedPng(const std::string& path, const QImage& image, int keep)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    writeFile(path, std::string(bytes.constData(), size_t(std::min<qsizetype>(keep, bytes.size()))));
}

QImage solidImage(int width, int height, QImage::Format format, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image.convertToFormat(format);
}
