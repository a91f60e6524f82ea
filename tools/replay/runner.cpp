// The replay host: dialogs are printed and accepted (or held), the clock is the script's, frames are kept.
#include "tools/replay/runner.h"

#include <cstdio>

ReplayRunner::ReplayRunner(QImage background) : renderer_(std::move(background))
{
    shell_ = std::make_unique<Shell>(*this);
    // The window draws the menu once when it is first shown.
    repaintIfPending();
}

ReplayRunner::~ReplayRunner() = default;

void ReplayRunner::writeOutput(std::string_view text)
{
    output_.append(text);
    if (echo) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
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

void ReplayRunner::repaintIfPending()
{
    if (!repaintPending_)
        return;
    repaintPending_ = false;
    renderer_.render(*shell_);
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
                    return 0;
                }
                repaintIfPending();
            }
            break;
        case ReplayStep::Tick:
            for (long i = 0; i < step.ticks; ++i) {
                shell_->timerTick();
                repaintIfPending();
            }
            break;
        case ReplayStep::Shot:
            if (!sink(step.file, renderer_.frame())) {
                std::fprintf(stderr, "line %d: cannot write %s\n", step.line, step.file.c_str());
                return 1;
            }
            break;
        case ReplayStep::Clock:
            clock_ = {step.hour, step.minute, step.second};
            break;
        case ReplayStep::Dialogs:
            holdDialogs_ = step.holdDialogs;
            break;
        }
    }
    return 0;
}

bool writePng(const std::string& file, const QImage& frame)
{
    return frame.save(QString::fromStdString(file), "PNG");
}
