// The background file: the bounded read of a regular file, then the PNG decoder.
#include "imageio/background.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "desktop/regular_file.h"
#include "imageio/png_decode.h"

namespace {

// The file's bytes, or the one-line reason they cannot be had; `missing` when there is no file.
bool readBackgroundFile(const char* path, std::vector<unsigned char>& bytes, std::string& reason, bool& missing)
{
    int error = 0;
    const FileRead read = readRegularFile(path, BACKGROUND_MAX_FILE_BYTES, bytes, error);
    missing = read == FileRead::Missing;
    switch (read) {
    case FileRead::Whole:
    case FileRead::Short: // what came is decoded; a cut PNG gets the decoder's own message
        return true;
    case FileRead::Missing: return false;
    case FileRead::CannotOpen: reason = std::string("cannot open: ") + std::strerror(error); return false;
    case FileRead::Directory: reason = "is a directory, not a picture file"; return false;
    case FileRead::NotRegular: reason = "is not a regular file"; return false;
    case FileRead::TooLarge: reason = "file is larger than 16 MiB"; return false;
    case FileRead::Failed: reason = std::string("cannot read: ") + std::strerror(error); return false;
    }
    return false;
}

} // namespace

Picture blackPicture()
{
    Picture picture;
    fillBlack(picture);
    return picture;
}

std::unique_ptr<Picture> loadBackground(const char* path)
{
    std::unique_ptr<Picture> loaded(new Picture); // filled just below, not zeroed first
    Picture& picture = *loaded;
    fillBlack(picture);
    std::vector<unsigned char> bytes;
    std::string reason;
    bool missing = false;
    if (!readBackgroundFile(path, bytes, reason, missing)) {
        if (!missing)
            std::fprintf(stderr, "pelmora: %s: %s; using a black background\n", path, reason.c_str());
        return loaded;
    }
    if (!decodePngBackground(bytes.data(), bytes.size(), picture, reason))
        std::fprintf(stderr, "pelmora: %s: %s; using a black background\n", path, reason.c_str());
    return loaded;
}
