// The replay host: dialogs are printed and accepted (or held), the clock is the script's, frames are kept, quiet ticks optionally left out.
#include "tools/replay/runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "script/output_line.h"

ReplayRunner::ReplayRunner(const Picture& background, TranslateFunction translation) : renderer_(background)
{
    shell_ = std::make_unique<Shell>(*this, translation);
    feed_ = std::make_unique<SessionFeed>(*shell_, *this);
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
    writeOutput(dialogOutputLine(title, text));
    feed_->dialogOpened();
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
void ReplayRunner::playTick()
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

void ReplayRunner::playKey(int code, bool answerDialog)
{
    feed_->playKey(code, answerDialog);
    if (quit_) {
        writeOutput("quit\n");
        return;
    }
    repaintIfPending();
}

// A dialog ignores clicks (the window's dialog has its own buttons); none opens from one.
void ReplayRunner::playClick(int x, int y, bool secondary)
{
    shell_->click(x, y, secondary);
    repaintIfPending();
}

// The window had lost the keyboard: a running Block or Snake game pauses.
void ReplayRunner::playFocusLost()
{
    shell_->focusLost();
    repaintIfPending();
}

bool ReplayRunner::playShot(const ReplayStep& step)
{
    std::string error;
    if ((*sink_)(step.file, renderer_.frame(), error))
        return true;
    std::fprintf(stderr, "line %d: %s\n", step.line, error.c_str());
    status_ = 1;
    return false;
}

bool ReplayRunner::playStepDone(const ReplayStep& step)
{
    status_ = outputStatus(step.line);
    return status_ == 0;
}

int ReplayRunner::run(ReplayScript script, const ShotSink& sink)
{
    sink_ = &sink;
    status_ = 0;
    ScriptPlayer player(std::move(script));
    player.runAll(*this);
    sink_ = nullptr;
    return status_;
}
