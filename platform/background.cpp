// The background picture: bounded, non-blocking file read, checked decode, fixed-size result.
#include "platform/background.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/screen.h"

namespace {

// Turns a file path into a picture of fixed size, whatever the file holds. The bytes go from
// readRegularFile to decodeBackground and the decoded image on to composeBackground, with
// loadBackground running the chain and writing the failure line. A failed read or decode hands
// composeBackground a null image, which gives the black picture, so callers need no error path.
// The reason string is filled by the step that refuses the file and printed only after that step
// has returned.
void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The decoder libraries report on their own: libpng prints "libpng error: Read Error" straight to
// stderr, Qt's handlers use its message handler. While decoding both are silenced, so a refused
// picture gives exactly the one line loadBackground writes and a good one gives none. The program
// has one thread, so nothing else is writing to stderr meanwhile.
class QuietDecoding {
public:
    QuietDecoding() : previous_(qInstallMessageHandler(dropMessage))
    {
        // Text buffered before this point must reach the real stderr, not /dev/null.
        std::fflush(stderr);
        savedStderr_ = ::dup(STDERR_FILENO);
        const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        // Redirects only when the old stderr was saved, since otherwise the destructor could not
        // bring it back.
        if (savedStderr_ >= 0 && devNull >= 0)
            ::dup2(devNull, STDERR_FILENO);
        if (devNull >= 0)
            ::close(devNull);
    }
    ~QuietDecoding()
    {
        // Flushes while the descriptor still points at /dev/null, or text left by the decoder
        // would appear after the restore.
        std::fflush(stderr);
        if (savedStderr_ >= 0) {
            ::dup2(savedStderr_, STDERR_FILENO);
            ::close(savedStderr_);
        }
        qInstallMessageHandler(previous_);
    }
    // A copy would restore and close the same saved descriptor twice.
    QuietDecoding(const QuietDecoding&) = delete;
    QuietDecoding& operator=(const QuietDecoding&) = delete;

private:
    QtMessageHandler previous_;
    int savedStderr_ = -1;
};

} // namespace

QImage decodeBackground(const QByteArray& bytes, std::string& reason)
{
    // Declared first so that it is destroyed last, after the reader and buffer, and before the
    // caller prints the reason.
    const QuietDecoding quiet;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    // The size comes from the header, so an oversized picture is refused before its pixels are
    // decoded. A side of 4096 passes; 5000 x 100 does not.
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
    // Catches formats whose header gave no valid size above.
    if (image.width() > BACKGROUND_MAX_SIDE || image.height() > BACKGROUND_MAX_SIDE) {
        reason = "picture is larger than " + std::to_string(BACKGROUND_MAX_SIDE) + " on a side";
        return {};
    }
    return image;
}

QImage composeBackground(const QImage& decoded)
{
    QImage picture(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so the fill must come before the drawing.
    picture.fill(Qt::black);
    if (!decoded.isNull()) {
        QPainter p(&picture);
        p.drawImage(QPoint(0, 0), decoded, QRect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT));
    }
    return picture;
}

// Returns false with `missing` set and no reason when the path does not exist, and false with a
// reason for other failures.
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
    // Asks about the open descriptor, not the path, so the type and size belong to the very file
    // that is read.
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
            // The file became shorter after fstat; what was read is kept, and the resize below
            // drops the unread tail.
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
