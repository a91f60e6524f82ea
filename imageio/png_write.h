// Writing a picture as an 8-bit RGB PNG file, so that a failed or killed run never leaves a
// truncated picture where a good one was.
#pragma once

#include <string>

#include "common/picture.h"

// How hard the encoder works: Compact (every row filtered by its difference from the row above,
// zlib's default level; libpng's adaptive choice of a filter a row made files 3 % smaller in twice
// the time) for files that are kept; Fast (no filter, zlib level 1: a few times quicker, files somewhat larger,
// the same pixels) for the shots tests write and read back by the thousand.
enum class PngSpeed { Compact, Fast };

// Writes `picture` to `path`, the name taken as exactly the bytes given.
// A name that is missing or a regular file gets a temporary file in the same folder, renamed over
// the name once every byte is written and the file closed (a symbolic link to a regular file, or
// to nothing, is itself replaced); on failure the temporary is removed and the old file stays.
// A name that is, or links to, something else (a device such as /dev/full, a FIFO with a reader)
// is written in place, every write checked; a FIFO without a reader is refused, not waited on.
// On failure returns false and sets `error` to one line such as
// "cannot write f.png: No space left on device".
bool writePng(const std::string& path, const Picture& picture, std::string& error, PngSpeed speed = PngSpeed::Compact);
