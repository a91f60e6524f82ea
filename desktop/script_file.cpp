// The one script reader of pelmora-replay and pelmora --play.
#include "desktop/script_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

ScriptFile loadScriptFile(const std::string& file, bool dashIsStandardInput)
{
    ScriptFile loaded;
    const bool fromStdin = dashIsStandardInput && file == "-";
    const int fd = fromStdin ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        loaded.outcome = ScriptFile::CannotOpen;
        loaded.why = std::strerror(errno);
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
    loaded.script = parseReplayScript(text);
    if (!loaded.script.error.empty()) {
        loaded.outcome = ScriptFile::Refused;
        loaded.why = loaded.script.error;
    }
    return loaded;
}
