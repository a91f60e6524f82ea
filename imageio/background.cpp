// The background file: bounded, non-blocking read of a regular file, then the PNG decoder.
#include "imageio/background.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "imageio/png_decode.h"

namespace {

// Reads a regular file whole; O_NONBLOCK so that opening a FIFO or a device never waits.
bool readRegularFile(const char* path, std::vector<unsigned char>& bytes, std::string& reason, bool& missing)
{
    missing = false;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) {
            missing = true;
            return false;
        }
        reason = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) {
        reason = std::string("cannot read: ") + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? "is a directory, not a picture file" : "is not a regular file";
        ok = false;
    } else if (st.st_size > BACKGROUND_MAX_FILE_BYTES) {
        reason = "file is larger than 16 MiB";
        ok = false;
    }
    if (ok) {
        bytes.resize(std::size_t(st.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                reason = std::string("cannot read: ") + std::strerror(errno);
                ok = false;
                break;
            }
            if (n == 0)
                break;
            done += std::size_t(n);
        }
        bytes.resize(done);
    }
    ::close(fd);
    return ok;
}

} // namespace

Picture blackPicture()
{
    Picture picture;
    fillBlack(picture);
    return picture;
}

Picture loadBackground(const char* path)
{
    Picture picture;
    fillBlack(picture);
    std::vector<unsigned char> bytes;
    std::string reason;
    bool missing = false;
    if (!readRegularFile(path, bytes, reason, missing)) {
        if (!missing)
            std::fprintf(stderr, "pelmora: %s: %s; using a black background\n", path, reason.c_str());
        return picture;
    }
    if (!decodePngBackground(bytes.data(), bytes.size(), picture, reason))
        std::fprintf(stderr, "pelmora: %s: %s; using a black background\n", path, reason.c_str());
    return picture;
}
