// pelmora-replay: plays a script of keys and ticks headlessly and writes PNG frames.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "imageio/background.h"
#include "imageio/png_write.h"
#include "desktop/translations.h"
#include "shell/translate.h"
#include "script/output_line.h"
#include "tools/replay/runner.h"
#include "desktop/script_file.h"

namespace {

// A standard stream the caller closed is held by /dev/null opened the other way round: no file
// opened later takes its number, and reading or writing it fails (EBADF) instead of vanishing.
void holdClosedStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int held = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

// PELMORA_PNG_SPEED=fast: shots written quickly, for tests that read them back (same pixels).
PngSpeed shotSpeed()
{
    const char* value = std::getenv("PELMORA_PNG_SPEED");
    return value && std::strcmp(value, "fast") == 0 ? PngSpeed::Fast : PngSpeed::Compact;
}

} // namespace

int main(int argc, char** argv)
{
    holdClosedStandardStreams();
    // A reader that went away or a file size limit is a write error with a message, not an end
    // by signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc != 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fprintf(stderr, "usage: pelmora-replay SCRIPT   (or - for standard input; see docs/replay.md)\n");
        return argc == 2 ? 0 : 2;
    }
    // Dialogs in the language of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as in the window.
    DesktopCatalogue catalogue;
    const TextCatalogue* translation = catalogue.bind(argv[0]) ? catalogue.texts() : nullptr;
    ScriptFile loaded = loadScriptFile(argv[1], true);
    const std::string source = std::strcmp(argv[1], "-") == 0 ? "standard input" : escapeOutputField(argv[1]);
    switch (loaded.outcome) {
    case ScriptFile::Loaded:
        break;
    case ScriptFile::CannotOpen:
        std::fprintf(stderr, "pelmora-replay: cannot open %s: %s\n", source.c_str(), loaded.why.c_str());
        return 2;
    case ScriptFile::CannotRead:
        std::fprintf(stderr, "pelmora-replay: cannot read %s: %s\n", source.c_str(), loaded.why.c_str());
        return 2;
    case ScriptFile::TooLarge:
        std::fprintf(stderr, "%s\n", REPLAY_TOO_LARGE);
        return 2;
    case ScriptFile::Refused:
        std::fprintf(stderr, "%s\n", loaded.why.c_str());
        return 2;
    }
    ReplayRunner runner(*loadBackground("gamebg.png"), translation);
    runner.echo = true;
    const PngSpeed speed = shotSpeed();
    return runner.run(std::move(loaded.script), [speed](const std::string& file, const Picture& frame, std::string& error) {
        return writePng(file, frame, error, speed);
    });
}
