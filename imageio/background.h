// Loading gamebg.png safely into the 240 x 320 picture every repaint starts from.
#pragma once

#include <cstdint>
#include <memory>

#include "common/picture.h"

constexpr int64_t BACKGROUND_MAX_FILE_BYTES = 16 * 1024 * 1024;

// The picture of a missing gamebg.png: every pixel opaque black.
Picture blackPicture();

// Loads `path`. Missing: the black picture, silently. Not a regular file, larger than 16 MiB,
// larger than 4096 on a side, not a PNG or not decodable: one line on stderr naming the file and
// the reason ("pelmora: gamebg.png: not a PNG file; using a black background"), then the black
// picture. Never blocks on FIFOs or devices. On the heap: the frame renderer keeps it as it is.
std::unique_ptr<Picture> loadBackground(const char* path);
