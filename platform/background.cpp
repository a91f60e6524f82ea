// The background picture: bounded, non-blocking file read, checked decode, fixed-size result.
#include "platform/background.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/screen.h"

QImage decodeBackground(const QByteArray& bytes, std::string& reason)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > BACKGROUND_MAX_SIDE || size.height() > BACKGROUND_MAX_SIDE)) {
        reason = "picture is " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                 ", larger than " + std::to_string(BACKGROUND_MAX_SIDE) + " on a side";
        return {};
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        reason = "cannot decode: " + reader.errorString().toStdString();
        return {};
    }
    if (image.width() > BACKGROUND_MAX_SIDE || image.height() > BACKGROUND_MAX_SIDE) {
        reason = "picture is larger than " + std::to_string(BACKGROUND_MAX_SIDE) + " on a side";
        return {};
    }
    return image;
}

QImage composeBackground(const QImage& decoded)
{
    QImage picture(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (!decoded.isNull()) {
        QPainter p(&picture);
        p.drawImage(QPoint(0, 0), decoded, QRect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT));
    }
    return picture;
}

static bool readRegularFile(const char* path, QByteArray& bytes, std::string& reason, bool& missing)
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
        bytes.resize(qsizetype(st.st_size));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                reason = std::string("cannot read: ") + std::strerror(errno);
                ok = false;
                break;
            }
            if (n == 0)
                break;
            done += n;
        }
        bytes.resize(done);
    }
    ::close(fd);
    return ok;
}

QImage loadBackground(const char* path)
{
    QByteArray bytes;
    std::string reason;
    bool missing = false;
    if (!readRegularFile(path, bytes, reason, missing)) {
        if (!missing)
            std::fprintf(stderr, "pelmora: %s: %s; using a black background\n", path, reason.c_str());
        return composeBackground(QImage());
    }
    const QImage decoded = decodeBackground(bytes, reason);
    if (decoded.isNull())
        std::fprintf(stderr, "pelmora: %s: %s; using a black background\n", path, reason.c_str());
    return composeBackground(decoded);
}
