// POSIX writes of the recording: checked at start, FILE.partial beside the target, plain writes, rename at the end.
#include "app/recording_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Whether FILE, which exists in `folder`, may be renamed over by this user: in a sticky folder
// (such as /tmp) only its owner, the folder's owner or root may.
bool replaceable(const struct stat& file, const struct stat& folder)
{
    const uid_t me = ::geteuid();
    return !(folder.st_mode & S_ISVTX) || me == 0 || file.st_uid == me || folder.st_uid == me;
}

// Whether an existing partial file holds no game: empty, or the start of a recording of no event
// (what a recording killed before its first event leaves).
bool holdsNoEvent(const std::string& partial, std::string_view emptyRecording)
{
    const int fd = ::open(partial.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    std::string text(emptyRecording.size() + 1, '\0');
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && std::size_t(st.st_size) <= emptyRecording.size();
    const ssize_t n = regular ? ::read(fd, text.data(), text.size()) : -1;
    ::close(fd);
    return n >= 0 && std::size_t(n) == std::size_t(st.st_size) && emptyRecording.substr(0, std::size_t(n)) == std::string_view(text).substr(0, std::size_t(n));
}

} // namespace

RecordingFile::~RecordingFile()
{
    stop();
}

void RecordingFile::stop()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

std::string RecordingFile::kept() const
{
    return inPlace_ ? std::string() : "; the game so far is kept in " + partial_;
}

bool RecordingFile::open(const std::string& file, std::string& why, std::string_view firstLines)
{
    if (file.empty() || file.back() == '/') {
        why = "not a file name";
        return false;
    }
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
    struct stat st {};
    const bool exists = ::stat(file.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        why = std::strerror(EISDIR);
        return false;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        // A device or FIFO: written where it is, never replaced by a plain file. Opening does
        // not wait for a FIFO's reader.
        const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            why = errno == ENXIO ? "a FIFO with no reader" : std::strerror(errno);
            return false;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        file_ = partial_ = file;
        inPlace_ = true;
        fd_ = fd;
        return started(firstLines, why);
    }
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (exists && !replaceable(st, dir)) {
        why = "it belongs to another user in a folder where only owners may replace files";
        return false;
    }
    const std::string partial = file + ".partial";
    // As an ordinary new file would be: 0666 less the umask.
    int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0 && errno == EEXIST && holdsNoEvent(partial, firstLines) && ::unlink(partial.c_str()) == 0)
        fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        why = errno == EEXIST ? partial + " is there already (a recording that did not finish?): move it away first"
                              : std::strerror(errno);
        return false;
    }
    file_ = file;
    partial_ = partial;
    inPlace_ = false;
    fd_ = fd;
    lineEnd_ = size_ = 0;
    return started(firstLines, why);
}

int RecordingFile::write(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        const std::string_view written = text.substr(0, std::size_t(n));
        const std::size_t lastNewline = written.rfind('\n');
        if (lastNewline != std::string_view::npos)
            lineEnd_ = size_ + off_t(lastNewline) + 1;
        size_ += off_t(n);
        text.remove_prefix(std::size_t(n));
    }
    return 0;
}

bool RecordingFile::append(std::string_view text, std::string& why)
{
    if (fd_ < 0) {
        why = "the recording was given up" + kept();
        return false;
    }
    if (const int error = write(text)) {
        why = std::strerror(error) + kept();
        // A short write left part of a line: the file ends at the last whole one instead.
        if (!inPlace_ && ::ftruncate(fd_, lineEnd_) != 0)
            why += " (its last line could not be cut back)";
        stop();
        return false;
    }
    return true;
}

bool RecordingFile::started(std::string_view firstLines, std::string& why)
{
    if (const int error = write(firstLines)) {
        // Nothing of a game is lost: a partial file held only these lines.
        why = std::strerror(error);
        stop();
        if (!inPlace_)
            ::unlink(partial_.c_str());
        return false;
    }
    return true;
}

bool RecordingFile::finish(std::string_view rest, std::string& why)
{
    if (!append(rest, why))
        return false;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        why = std::strerror(errno) + kept();
        return false;
    }
    if (inPlace_)
        return true;
    if (::rename(partial_.c_str(), file_.c_str()) != 0) {
        why = std::string("cannot replace it: ") + std::strerror(errno) + kept();
        return false;
    }
    return true;
}
