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

#include "app/end_signals.h"
#include "app/recording_file.h"
#include "app/window.h"
#include "desktop/display_check.h"
#include "desktop/environment.h"
#include "desktop/translations.h"
#include "shell/translate.h"
#include "platform/window_watch.h"
#include "platform/zapplication.h"
#include "desktop/script_file.h"
#include "script/recorder.h"
#include "script/script.h"

namespace {

// A recording reaches its file at least this often, so a crash loses no more.
constexpr int RECORD_FLUSH_MS = 3000;

struct Options {
    std::optional<std::string> record; // --record FILE, else PELMORA_RECORD
    std::optional<std::string> play;   // --play FILE
};

// Takes --record FILE and --play FILE (also --record=FILE) out of argv, leaving the rest for the
// toolkit; false with a one-line message on a missing file name.
bool takeOptions(int& argc, char** argv, Options& options, std::string& why)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::optional<std::string>* target = nullptr;
        std::string value;
        for (const char* name : {"--record", "--play"}) {
            const std::string n = name;
            std::optional<std::string>& slot = n == "--record" ? options.record : options.play;
            if (arg == n) {
                if (i + 1 >= argc) {
                    why = n + " needs a file name";
                    return false;
                }
                target = &slot;
                value = argv[++i];
            } else if (arg.rfind(n + "=", 0) == 0) {
                target = &slot;
                value = arg.substr(n.size() + 1);
            }
        }
        if (target) {
            if (value.empty()) {
                why = "an empty file name";
                return false;
            }
            *target = value;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    if (!options.record) {
        const char* env = std::getenv("PELMORA_RECORD");
        if (env && *env)
            options.record = std::string(env);
    }
    if (options.record && options.play) {
        why = "--play shows a recording and records nothing: give --record or --play, not both";
        return false;
    }
    return true;
}

// The script of --play, read and parsed as pelmora-replay does; status 2 with its message otherwise.
int readPlayScript(const std::string& file, ReplayScript& script)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        std::fprintf(stderr, "pelmora: cannot open %s: %s\n", file.c_str(), std::strerror(errno));
        return 2;
    }
    std::string text, why;
    const ScriptRead read = readScript(fd, text, why);
    ::close(fd);
    if (read == ScriptRead::Failed) {
        std::fprintf(stderr, "pelmora: cannot read %s: %s\n", file.c_str(), why.c_str());
        return 2;
    }
    // Refused as pelmora-replay refuses it, with the program and the file first.
    if (read == ScriptRead::TooLarge) {
        std::fprintf(stderr, "pelmora: %s: line 1: script is larger than 1 MiB\n", file.c_str());
        return 2;
    }
    script = parseReplayScript(text);
    if (!script.error.empty()) {
        std::fprintf(stderr, "pelmora: %s: %s\n", file.c_str(), script.error.c_str());
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // A closed standard output loses the "result=" lines, never the game.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    std::string reason;
    if (!takeOptions(argc, argv, options, reason)) {
        std::fprintf(stderr, "pelmora: %s\n", reason.c_str());
        return 2;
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
    RecordingFile recording;
    ReplayRecorder recorder;
    if (options.record && !recording.open(*options.record, reason)) {
        std::fprintf(stderr, "pelmora: cannot record to %s: %s\n", options.record->c_str(), reason.c_str());
        return 1;
    }
    ensureRuntimeDir();
    const TranslateFunction translation = bindDesktopCatalogues(argv[0]) ? desktopTranslation : nullptr;
    auto* app = new ZApplication(argc, argv);
    auto* window = new MyZKbMain(translation);
    // Ended by SIGTERM or SIGINT while recording: as with the close button, so the recording
    // is finished (and then the signal ends the program as it would have).
    if (options.record)
        endOnTerminationSignals([window] { window->close(); });
    QTimer flush;
    bool recordingFailed = false;
    const auto write = [&](bool last) {
        if (recordingFailed || !recording.isOpen())
            return;
        const std::string text = recorder.take();
        const bool ok = last ? recording.finish(text, reason) : recording.append(text, reason);
        if (!ok) {
            recordingFailed = true;
            std::fprintf(stderr, "pelmora: the recording to %s stopped: %s\n", recording.file().c_str(), reason.c_str());
        }
    };
    if (options.record) {
        window->recordTo(&recorder);
        QObject::connect(&flush, &QTimer::timeout, [&] { write(false); });
        flush.start(RECORD_FLUSH_MS);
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
    write(true);
    delete window;
    delete app;
    endByArrivedSignal();
    return argc;
}
