// Makers of hostile and unusual gamebg.png entries: broken files, special files, odd PNGs.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>

// A PNG of `width` x `height` 1-bit grey zero pixels, written whole: a few dozen KiB that
// decode to width * height pixels.
void writeDecompressionBomb(const std::string& path, int width, int height);

// A PNG whose samples are all zero, of any colour type and bit depth, Adam7-interlaced or not,
// every row with the given filter type (4, Paeth, costs the most to undo).
void writeZeroPng(const std::string& path, int width, int height, int bitDepth, int colourType, bool interlaced,
                  int filter);

// A 1 x 1 8-bit RGB PNG of colour `rgb` (0xRRGGBB), Adam7-interlaced or not, whose image data goes
// on after the pixel with `surplusMiB` MiB of deflated zeros (about 1 KiB of file a MiB) in many
// IDAT chunks, then ends properly (checksum, IEND).
void writePngWithSurplus(const std::string& path, uint32_t rgb, bool interlaced, int surplusMiB);

// A file holding exactly `bytes`.
void writeBytes(const std::string& path, const std::string& bytes);

// `bytes` pseudo-random bytes from a fixed seed.
void writeRandomBytes(const std::string& path, int bytes);

// The first `keep` bytes of `image` saved as PNG.
void writeTruncatedPng(const std::string& path, const QImage& image, int keep);

// A picture of one colour.
QImage solidImage(int width, int height, QImage::Format format, QColor colour);
