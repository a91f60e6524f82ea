// A whole shell session driven by key codes and ticks, checked after every event: the ranges of
// every screen's record and that painting stays inside sane bounds. Used by the shell fuzzer and
// the soak.
#pragma once

#include <memory>
#include <string>

#include "shell/shell.h"
#include "common/recording_painter.h"

// The keys a session may press: the whole keypad, the level keys, the undo and redo keys and
// one code nothing maps.
extern const int SESSION_KEYS[];
extern const int SESSION_KEY_COUNT;

class CheckedSession : public ShellHost {
public:
    // Starts on the menu and plays the gesture that turns the level keys on.
    CheckedSession();
    ~CheckedSession() override;

    // Each returns "" when every check holds after the event, else what went wrong.
    std::string key(int handsetKeyCode);
    std::string click(int x, int y, bool secondary);
    std::string tick();

    // The hang-up key was pressed: the window would have closed, nothing more may be sent.
    bool quitRequested() const { return quit_; }
    const Shell& shell() const { return *shell_; }
    long dialogsShown() const { return dialogs_; }

    // ShellHost: a dialog closes right after the key that opened it, accepted and rejected in
    // turn; repaints are done after every event anyway.
    void openDialog(const char* titleUtf8, const char* textUtf8) override;
    void requestRepaint() override {}
    void requestQuit() override { quit_ = true; }
    LocalTime currentTime() override;
    void writeOutput(std::string_view) override {}

private:
    std::string check();

    std::unique_ptr<Shell> shell_;
    RecordingPainter painter_;
    std::string dialogProblem_;
    long dialogs_ = 0;
    long events_ = 0;
    bool quit_ = false;
};

// "" when every recorded operation lies inside the bounds any screen may draw in.
std::string paintViolation(const RecordingPainter& painter);
