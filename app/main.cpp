// Program entry: the options, the application, the window, the event loop; the exit status is argc.
#include <fcntl.h>
#include <unistd.h>

#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/end_signals.h"
#include "app/recording.h"
#include "app/window.h"
#include "desktop/display_check.h"
#include "desktop/environment.h"
#include "desktop/translations.h"
#include "desktop/view/scale.h"
#include "shell/translate.h"
#include "platform/window_watch.h"
#include "platform/zapplication.h"
#include "desktop/script_file.h"
#include "script/output_line.h"
#include "script/script.h"

namespace {

// The script of --play, read and parsed as pelmora-replay does; status 2 with its message otherwise.
int readPlayScript(const std::string& path, ReplayScript& script)
{
    // A name the user gave is printed escaped, as every output line is: one line, no terminal codes.
    const std::string file = escapeOutputField(path);
    ScriptFile loaded = loadScriptFile(path, false);
    switch (loaded.outcome) {
    case ScriptFile::Loaded:
        script = std::move(loaded.script);
        return 0;
    case ScriptFile::CannotOpen:
        std::fprintf(stderr, "pelmora: cannot open %s: %s\n", file.c_str(), loaded.why.c_str());
        return 2;
    case ScriptFile::CannotRead:
        std::fprintf(stderr, "pelmora: cannot read %s: %s\n", file.c_str(), loaded.why.c_str());
        return 2;
    case ScriptFile::TooLarge:
        // Refused as pelmora-replay refuses it, with the program and the file first.
        std::fprintf(stderr, "pelmora: %s: %s\n", file.c_str(), REPLAY_TOO_LARGE);
        return 2;
    case ScriptFile::Refused:
        std::fprintf(stderr, "pelmora: %s: %s\n", file.c_str(), loaded.why.c_str());
        return 2;
    }
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // A closed standard output loses the "result=" lines, never the game; a file-size limit
    // makes the recording's write fail (and the file end at its last whole line), not the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    Options options;
    std::string reason;
    switch (readCommandLine(argc, argv, options, reason)) {
    case CommandLine::Help:
        std::fputs(usageText(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Version:
        std::fputs(versionText().c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    case CommandLine::Refused:
        std::fprintf(stderr, "pelmora: %s\n", reason.c_str());
        return 2;
    case CommandLine::Run:
        break;
    }
    ReplayScript playScript;
    if (options.play)
        if (const int status = readPlayScript(*options.play, playScript))
            return status;
    if (!displayAvailable(reason)) {
        std::fprintf(stderr, "pelmora: %s, so no window can open; to play without a display run scripts/run.sh, which starts a private one\n",
                     reason.c_str());
        return 1;
    }
    Recording recording;
    if (options.record && !recording.open(*options.record, reason)) {
        std::fprintf(stderr, "pelmora: cannot record to %s: %s\n", escapeOutputField(*options.record).c_str(), reason.c_str());
        return 1;
    }
    ensureRuntimeDir();
    // A scale factor the window cannot be sized for: one line, and the desktop's own scale.
    const std::string factorWarning = unusableScaleFactor(std::getenv("QT_SCALE_FACTOR"));
    if (!factorWarning.empty()) {
        std::fprintf(stderr, "%s\n", factorWarning.c_str());
        ::unsetenv("QT_SCALE_FACTOR");
    }
    DesktopCatalogue catalogue;
    const TextCatalogue* translation = catalogue.bind(argv[0]) ? catalogue.texts() : nullptr;
    auto* app = new ZApplication(argc, argv);
    // What the toolkit left is an option neither it nor the program knows.
    if (argc > 1) {
        std::fprintf(stderr, "pelmora: unknown option '%s' (see pelmora --help)\n", escapeOutputField(argv[1]).c_str());
        delete app;
        return 2;
    }
    auto* window = new MyZKbMain(translation);
    // Ended by a signal while recording (SIGTERM, SIGINT, a closed terminal's SIGHUP, SIGQUIT):
    // as with the close button, so the recording is finished (and then the signal ends the
    // program as it would have). A lost display ends it through exit(): finished there.
    QTimer flush;
    if (options.record) {
        endOnTerminationSignals([window] { window->close(); });
        recording.finishAtExit();
        window->recordTo(&recording.recorder());
        QObject::connect(&flush, &QTimer::timeout, [&] { recording.flush(); });
        flush.start(Recording::FLUSH_MS);
    }
    window->show();
    if (options.play)
        window->play(std::move(playScript));
    // Destroyed by the window system: end as with the close button.
    auto watch = watchForOutsideDestroy(*window, [window] { window->close(); });
    app->exec();
    watch.reset();
    flush.stop();
    window->recordTo(nullptr);
    recording.finish();
    delete window;
    delete app;
    endByArrivedSignal();
    return argc;
}
