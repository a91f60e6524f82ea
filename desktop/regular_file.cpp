// The bounded reader of the desktop's files (the background picture, the dialog catalogues).
#include "desktop/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileRead readRegularFile(const char* path, std::size_t limit, std::vector<unsigned char>& bytes, int& error)
{
    bytes.clear();
    error = 0;
    // O_NONBLOCK: opening a FIFO without a writer or a device never waits.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno;
        return error == ENOENT ? FileRead::Missing : FileRead::CannotOpen;
    }
    FileRead result = FileRead::Whole;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = errno;
        result = FileRead::Failed;
    } else if (S_ISDIR(st.st_mode)) {
        result = FileRead::Directory;
    } else if (!S_ISREG(st.st_mode)) {
        result = FileRead::NotRegular;
    } else if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > limit) {
        result = FileRead::TooLarge;
    } else {
        bytes.resize(std::size_t(st.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                error = errno;
                result = FileRead::Failed;
                break;
            }
            if (n == 0) {
                result = FileRead::Short;
                break;
            }
            done += std::size_t(n);
        }
        bytes.resize(done);
    }
    ::close(fd);
    if (result != FileRead::Whole && result != FileRead::Short)
        bytes.clear();
    return result;
}
