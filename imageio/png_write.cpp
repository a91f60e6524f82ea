// The libpng writer over a file descriptor: checked writes and close, temporary file and rename.
#include "imageio/png_write.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct WriteSession {
    png_structp png = nullptr;
    png_infop info = nullptr;
    int fd = -1;
    int writeErrno = 0;     // the errno of the failed write, 0 when libpng itself failed
    char message[160] = ""; // libpng's text when it failed
    unsigned char row[Picture::width * 3] = {};

    ~WriteSession()
    {
        if (png)
            png_destroy_write_struct(&png, info ? &info : nullptr);
    }
};

void onError(png_structp png, png_const_charp text)
{
    auto* s = static_cast<WriteSession*>(png_get_error_ptr(png));
    std::snprintf(s->message, sizeof s->message, "%s", text ? text : "unknown error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void writeBytes(png_structp png, png_bytep data, std::size_t length)
{
    auto* s = static_cast<WriteSession*>(png_get_io_ptr(png));
    while (length > 0) {
        const ssize_t n = ::write(s->fd, data, length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            s->writeErrno = n < 0 ? errno : EIO;
            png_error(png, "write failed");
        }
        data += n;
        length -= std::size_t(n);
    }
}

void flushNothing(png_structp) {}

// Encodes the picture into s.fd; everything libpng may jump over lives in the session.
bool encode(WriteSession& s, const Picture& picture, PngSpeed speed)
{
    if (setjmp(png_jmpbuf(s.png)))
        return false;
    png_set_write_fn(s.png, &s, writeBytes, flushNothing);
    png_set_IHDR(s.png, s.info, Picture::width, Picture::height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (speed == PngSpeed::Fast) {
        png_set_filter(s.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(s.png, 1);
    } else {
        png_set_filter(s.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    }
    png_write_info(s.png, s.info);
    for (int y = 0; y < Picture::height; ++y) {
        const uint32_t* in = picture.row(y);
        for (int x = 0; x < Picture::width; ++x) {
            s.row[3 * x] = uint8_t(in[x] >> 16);
            s.row[3 * x + 1] = uint8_t(in[x] >> 8);
            s.row[3 * x + 2] = uint8_t(in[x]);
        }
        png_write_row(s.png, s.row);
    }
    png_write_end(s.png, nullptr);
    return true;
}

// Writes the PNG into an open descriptor and closes it; the reason of a failure in `why`.
bool writeAndClose(int fd, const Picture& picture, PngSpeed speed, std::string& why)
{
    bool ok = false;
    {
        WriteSession s;
        s.fd = fd;
        s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &s, onError, onWarning);
        if (s.png)
            s.info = png_create_info_struct(s.png);
        if (!s.png || !s.info)
            why = "out of memory";
        else if (encode(s, picture, speed))
            ok = true;
        else
            why = s.writeErrno ? std::strerror(s.writeErrno) : s.message;
    }
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    return ok;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A new file beside `path`, created exclusively (permissions as for any new file); -1 on failure.
int createTemporary(const std::string& path, std::string& temporary)
{
    static unsigned counter = 0;
    const std::string folder = folderOf(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + ".pelmora-shot-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The message names the file with its bytes, control characters shown as '?'.
std::string failure(const std::string& path, const std::string& why)
{
    std::string shown;
    for (unsigned char c : path)
        shown += c < 0x20 || c == 0x7f ? '?' : char(c);
    return "cannot write " + shown + ": " + why;
}

} // namespace

bool writePng(const std::string& path, const Picture& picture, std::string& error, PngSpeed speed)
{
    std::string why;
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) {
            error = failure(path, std::strerror(EISDIR));
            return false;
        }
        // A device or FIFO: written where it is. Opening does not wait for a FIFO's reader.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            error = failure(path, std::strerror(errno));
            return false;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (!writeAndClose(fd, picture, speed, why)) {
            error = failure(path, why);
            return false;
        }
        return true;
    }
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0) {
        error = failure(path, std::strerror(errno));
        return false;
    }
    if (!writeAndClose(fd, picture, speed, why)) {
        ::unlink(temporary.c_str());
        error = failure(path, why);
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(temporary.c_str());
        error = failure(path, why);
        return false;
    }
    return true;
}
