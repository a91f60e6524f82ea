// Decoding gamebg.png's bytes (PNG only) into the 240 x 320 picture, row by row within fixed bounds.
#pragma once

#include <cstddef>
#include <string>

#include "common/picture.h"

// The largest width and height accepted; larger pictures are refused from their header.
constexpr int BACKGROUND_MAX_SIDE = 4096;

// Decodes the PNG in `bytes` into `picture`: its top-left 240 x 320, every colour type and depth
// expanded to 8-bit RGB, transparency composed over black, black where the picture is smaller.
// Anything but a valid PNG of at most 4096 x 4096 is refused: `picture` is then black,
// `reason` says why in one line ("not a PNG file", "cannot decode: ..."), and false is returned.
// Only the top 320 rows are kept (an interlaced file needs them across its passes): reading stops
// once the last pass has given them, and of image data past the last row at most 16 KiB is read,
// so what follows the rows kept is never checked. libpng's own messages never reach stderr.
bool decodePngBackground(const unsigned char* bytes, std::size_t size, Picture& picture, std::string& reason);

// Every pixel opaque black.
void fillBlack(Picture& picture);
