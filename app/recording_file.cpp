// POSIX writes of the recording: mkstemp beside the target, plain writes, rename at the end.
#include "app/recording_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

RecordingFile::~RecordingFile()
{
    giveUp();
}

void RecordingFile::giveUp()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
}

bool RecordingFile::open(const std::string& file, std::string& why)
{
    if (file.empty() || file.back() == '/') {
        why = "not a file name";
        return false;
    }
    const std::size_t slash = file.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : file.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        why = std::strerror(EISDIR);
        return false;
    }
    std::string pattern = folder + "." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkstemp(buffer.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    // As an ordinary new file would be: 0666 less the umask (mkstemp gives 0600).
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    file_ = file;
    temporary_ = buffer.data();
    fd_ = fd;
    return true;
}

bool RecordingFile::append(std::string_view text, std::string& why)
{
    if (fd_ < 0) {
        why = "the recording was given up";
        return false;
    }
    while (!text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            why = std::strerror(n < 0 ? errno : EIO);
            giveUp();
            return false;
        }
        text.remove_prefix(std::size_t(n));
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
        why = std::strerror(errno);
        ::unlink(temporary_.c_str());
        return false;
    }
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
        why = std::strerror(errno);
        ::unlink(temporary_.c_str());
        return false;
    }
    return true;
}
