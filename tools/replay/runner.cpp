// The replay host: dialogs are printed, the clock is the script's, shots are handed to a sink.
#include "tools/replay/runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "script/output_line.h"

// Starting in the body, not the initialiser list, lets callbacks from session_ find the members
// declared after it, such as output_, already built.
ReplayRunner::ReplayRunner(const Picture& background, const TextCatalogue* translation)
    : session_(*this, background, translation)
{
    // The window draws the menu once when it is first shown.
    session_.start();
}

ReplayRunner::~ReplayRunner() = default;

void ReplayRunner::writeOutput(std::string_view text)
{
    if (!echo) {
        output_.append(text);
        return;
    }
    // The first failure sticks: later text is dropped and outputErrno_ keeps the original reason
    // for outputStatus.
    if (outputErrno_ == 0) {
        // Cleared so that a stale errno is not taken for the cause; if the failed write sets none,
        // EIO stands in.
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
            outputErrno_ = errno ? errno : EIO;
    }
}

int ReplayRunner::outputStatus(int line) const
{
    if (outputErrno_ == 0)
        return 0;
    std::fprintf(stderr, "line %d: cannot write standard output: %s\n", line, std::strerror(outputErrno_));
    return 1;
}

void ReplayRunner::showDialog(const char* title, const char* text, bool)
{
    writeOutput(dialogOutputLine(title, text));
}

bool ReplayRunner::shot(const ReplayStep& step, const Picture& frame)
{
    std::string error;
    // sink_ is null outside run, so a shot may only arrive while run is playing.
    if ((*sink_)(step.file, frame, error))
        return true;
    std::fprintf(stderr, "line %d: %s\n", step.line, error.c_str());
    status_ = 1;
    return false;
}

bool ReplayRunner::stepDone(const ReplayStep& step)
{
    // This overwrites status_, so a failed shot's 1 lasts only if no stepDone follows it.
    status_ = outputStatus(step.line);
    return status_ == 0;
}

int ReplayRunner::run(ReplayScript script, const ShotSink& sink)
{
    sink_ = &sink;
    status_ = 0;
    session_.play(std::move(script), false);
    sink_ = nullptr;
    return status_;
}
