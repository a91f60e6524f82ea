// Makers of hostile and unusual gamebg.png entries: broken files, special files, odd PNGs.
#pragma once

#include <QImage>
#include <string>

// A PNG of `width` x `height` 1-bit grey zero pixels, written whole: a few dozen KiB that
// decode to width * height pixels.
void writeDecompressionBomb(const std::string& path, int width, int height);

// `bytes` pseudo-random bytes from a fixed seed.
void writeRandomBytes(const std::string& path, int bytes);

// The first `keep` bytes of `image` saved as PNG.
void writeTruncatedPng(const std::string& path, const QImage& image, int keep);

// A picture of one colour.
QImage solidImage(int width, int height, QImage::Format format, QColor colour);
