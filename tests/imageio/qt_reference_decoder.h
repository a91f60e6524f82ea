// The background as Qt has always shown it (QImageReader, then QPainter over black), kept as the
// reference the libpng decoder must match pixel for pixel.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

// Decodes picture bytes of any format Qt reads; on failure a null image and `reason`.
QImage qtDecodeBackground(const QByteArray& bytes, std::string& reason);

// The 240 x 320 RGB32 picture: the decoded image's top-left 240 x 320 drawn over black.
QImage qtComposeBackground(const QImage& decoded);
