// Script reading for pelmora-replay and pelmora --play alike.
#include "desktop/script_file.h"

#include <cerrno>
#include <cstring>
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
