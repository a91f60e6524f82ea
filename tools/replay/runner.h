// Plays a replay script through the shell headlessly, repainting exactly when the window would.
#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string>

#include "shell/shell.h"
#include "platform/frame.h"
#include "tools/replay/script.h"

class ReplayRunner : public ShellHost {
public:
    // Receives each shot; returns false when it could not be stored.
    using ShotSink = std::function<bool(const std::string& file, const QImage& frame)>;

    explicit ReplayRunner(QImage background);
    ~ReplayRunner() override;

    // Runs the steps; returns the exit status (0, or 1 when a shot could not be written).
    int run(const ReplayScript& script, const ShotSink& sink);

    const QImage& lastFrame() const { return renderer_.frame(); }
    const Shell& shell() const { return *shell_; }
    // Everything the program wrote to standard output.
    const std::string& output() const { return output_; }
    // Also copy the output to this process's standard output (the command-line tool does).
    bool echo = false;

    // ShellHost: a dialog is printed; it is accepted at once, or held open for keys after
    // "dialogs hold".
    void openDialog(const char* titleUtf8, const char* textUtf8) override;
    void requestRepaint() override { repaintPending_ = true; }
    void requestQuit() override { quit_ = true; }
    LocalTime currentTime() override { return clock_; }
    void writeOutput(std::string_view text) override;

private:
    void repaintIfPending();
    void pressKey(int code);

    FrameRenderer renderer_;
    std::unique_ptr<Shell> shell_;
    LocalTime clock_{12, 0, 0};
    bool repaintPending_ = true;
    bool quit_ = false;
    bool holdDialogs_ = false;
    bool acceptOpenedDialog_ = false;
    std::string output_;
};

// Writes a frame as a PNG file.
bool writePng(const std::string& file, const QImage& frame);
