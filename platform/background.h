// Loading gamebg.png safely into the 240 x 320 picture every repaint starts from.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

constexpr qint64 BACKGROUND_MAX_FILE_BYTES = 16 * 1024 * 1024;
constexpr int BACKGROUND_MAX_SIDE = 4096;

// Decodes picture bytes; on failure returns a null image and sets `reason`.
QImage decodeBackground(const QByteArray& bytes, std::string& reason);

// The 240 x 320 picture made from a decoded background: its top-left 240 x 320,
// over black where the background is smaller or transparent.
QImage composeBackground(const QImage& decoded);

// Loads `path`. Missing: a black picture, silently. Not a regular file, too large,
// too wide or high, or not decodable: one line on stderr naming the file and the
// reason, then the black picture. Never blocks on FIFOs or devices.
QImage loadBackground(const char* path);
