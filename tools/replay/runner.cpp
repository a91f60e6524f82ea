// The replay host: dialogs are printed and accepted (or held), the clock is the script's, frames are kept, quiet ticks optionally left out.
#include "tools/replay/runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

ReplayRunner::ReplayRunner(const Picture& background, TranslateFunction translation) : renderer_(background)
{
    shell_ = std::make_unique<Shell>(*this, translation);
    // The window draws the menu once when it is first shown.
    repaintIfPending();
}

ReplayRunner::~ReplayRunner() = default;

void ReplayRunner::writeOutput(std::string_view text)
{
    if (!echo) {
        output_.append(text);
        return;
    }
    if (outputErrno_ == 0) {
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

void ReplayRunner::openDialog(const char* title, const char* text)
{
    std::string line = "dialog ";
    line += title;
    line += " | ";
    for (const char* p = text; *p; ++p) {
        if (*p == '\n')
            line += "\\n";
        else
            line += *p;
    }
    line += '\n';
    writeOutput(line);
    acceptOpenedDialog_ = !holdDialogs_;
}

// One key; a dialog it opened is closed at once, as if accepted, unless dialogs are held.
void ReplayRunner::pressKey(int code)
{
    shell_->keyPress(code);
    if (acceptOpenedDialog_) {
        acceptOpenedDialog_ = false;
        shell_->closeDialog(1);
    }
}

void ReplayRunner::stopTicks(uint64_t quiet)
{
    if (!leaveOutQuietTicks)
        return;
    ticksStopped_ = true;
    quietTicks_ = quiet;
    ticksLeftOut_ = 0;
}

uint64_t ReplayRunner::restartTicks()
{
    ticksStopped_ = false;
    const uint64_t n = ticksLeftOut_;
    ticksLeftOut_ = 0;
    return n;
}

// One tick of the script: given to the shell, or left out while it is quiet.
void ReplayRunner::tick()
{
    if (ticksStopped_ && ticksLeftOut_ < quietTicks_) {
        ++ticksLeftOut_;
        ++ticksLeftOutInAll_;
        return;
    }
    shell_->timerTick();
    repaintIfPending();
}

void ReplayRunner::repaintIfPending()
{
    if (!repaintPending_)
        return;
    repaintPending_ = false;
    renderer_.render([this](Painter& painter) { shell_->paint(painter); });
}

int ReplayRunner::run(const ReplayScript& script, const ShotSink& sink)
{
    for (const ReplayStep& step : script.steps) {
        switch (step.kind) {
        case ReplayStep::Key:
            for (int code : step.keys) {
                pressKey(code);
                if (quit_) {
                    writeOutput("quit\n");
                    return outputStatus(step.line);
                }
                repaintIfPending();
            }
            break;
        case ReplayStep::Click:
            // A dialog ignores clicks (the window's dialog has its own buttons); none opens from one.
            shell_->click(step.x, step.y, step.secondary);
            repaintIfPending();
            break;
        case ReplayStep::Tick:
            for (long i = 0; i < step.ticks; ++i)
                tick();
            break;
        case ReplayStep::Shot: {
            std::string error;
            if (!sink(step.file, renderer_.frame(), error)) {
                std::fprintf(stderr, "line %d: %s\n", step.line, error.c_str());
                return 1;
            }
            break;
        }
        case ReplayStep::Clock:
            clock_ = {step.hour, step.minute, step.second};
            break;
        case ReplayStep::Dialogs:
            holdDialogs_ = step.holdDialogs;
            break;
        case ReplayStep::FocusLost:
            // The window had lost the keyboard: a running Block or Snake game pauses.
            shell_->focusLost();
            repaintIfPending();
            break;
        }
        if (const int status = outputStatus(step.line))
            return status;
    }
    return 0;
}
