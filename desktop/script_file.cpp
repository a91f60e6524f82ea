// The one script reader of pelmora-replay and pelmora --play.
#include "desktop/script_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "script/script.h"

ScriptRead readScript(int fd, std::string& text, std::string& why)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = std::strerror(errno);
            return ScriptRead::Failed;
        }
        if (n == 0)
            return ScriptRead::Whole;
        text.append(buffer, std::size_t(n));
        if (text.size() > REPLAY_MAX_SCRIPT_BYTES)
            return ScriptRead::TooLarge;
    }
}

namespace {
// How long a FIFO may go without a writer before it is refused.
constexpr int FIFO_WRITER_WAIT_MS = 1000;

// Opens the script without waiting: a FIFO must have a writer within FIFO_WRITER_WAIT_MS (an
// open() of a FIFO nobody writes waits for ever). -1 with the reason otherwise.
int openScript(const std::string& file, std::string& why)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
        // Readable (a writer wrote) or hung up (a writer came and went) within the wait.
        pollfd wait{fd, POLLIN, 0};
        int ready;
        do
            ready = ::poll(&wait, 1, FIFO_WRITER_WAIT_MS);
        while (ready < 0 && errno == EINTR);
        if (ready <= 0) {
            ::close(fd);
            why = "a FIFO with no writer (none came within a second)";
            return -1;
        }
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
} // namespace

ScriptFile loadScriptFile(const std::string& file, bool dashIsStandardInput)
{
    ScriptFile loaded;
    const bool fromStdin = dashIsStandardInput && file == "-";
    const int fd = fromStdin ? STDIN_FILENO : openScript(file, loaded.why);
    if (fd < 0) {
        loaded.outcome = ScriptFile::CannotOpen;
        return loaded;
    }
    std::string text;
    const ScriptRead read = readScript(fd, text, loaded.why);
    if (!fromStdin)
        ::close(fd);
    if (read == ScriptRead::Failed) {
        loaded.outcome = ScriptFile::CannotRead;
        return loaded;
    }
    if (read == ScriptRead::TooLarge) {
        loaded.outcome = ScriptFile::TooLarge;
        return loaded;
    }
    loaded.script = parseReplayScript(std::move(text));
    if (!loaded.script.error.empty()) {
        loaded.outcome = ScriptFile::Refused;
        loaded.why = loaded.script.error;
    }
    return loaded;
}
