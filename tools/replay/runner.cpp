// The replay host: dialogs are printed and accepted, the clock is the script's, frames are kept.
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

int ReplayRunner::runDialog(const char* title, const char* text)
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
    return 1; // closed as if accepted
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
                shell_->keyPress(code);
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
        }
    }
    return 0;
}

bool writePng(const std::string& file, const QImage& frame)
{
    return frame.save(QString::fromStdString(file), "PNG");
}
