// Plays a replay script through the shell headlessly, repainting exactly when the window would.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/picture.h"
#include "shell/shell.h"
#include "render/frame.h"
#include "script/player.h"
#include "script/script.h"
#include "script/session_feed.h"

class ReplayRunner : public ShellHost, private ScriptPlayer::Target {
public:
    // Receives each shot; returns false and sets `error` ("cannot write f.png: ...") when it
    // could not be stored.
    using ShotSink = std::function<bool(const std::string& file, const Picture& frame, std::string& error)>;

    // `translation`: the dialogs' lookup handed to the shell (null: built-in texts).
    explicit ReplayRunner(const Picture& background, TranslateFunction translation = nullptr);
    ~ReplayRunner() override;

    // Runs the steps all at once through the one player; returns the exit status: 0, or 1 when a
    // shot could not be written or the echoed standard output could not be written (the reason
    // is on stderr as "line N: ...").
    int run(ReplayScript script, const ShotSink& sink);

    const Picture& lastFrame() const { return renderer_.frame(); }
    const Shell& shell() const { return *shell_; }
    // Everything the program wrote to standard output, unless `echo` is set.
    const std::string& output() const { return output_; }
    // Write the output to this process's standard output as it comes, keeping none of it (the
    // command-line tool does, so a long script's dialog lines cost no memory).
    bool echo = false;
    // Leave out the quiet ticks, as the window does (Shell::quietTicks): a script's "tick" steps
    // then only count them until the shell plays them at the next tick or key that comes to it.
    // The frames are the same either way; tests compare the two.
    bool leaveOutQuietTicks = false;
    // Ticks of the script the shell was not given (played by it later as skipped ticks).
    long ticksLeftOut() const { return ticksLeftOutInAll_; }

    // ShellHost: a dialog is printed (its fields escaped); it is accepted at once, or held open
    // for keys after "dialogs hold".
    void openDialog(const char* titleUtf8, const char* textUtf8) override;
    void requestRepaint() override { repaintPending_ = true; }
    void requestQuit() override
    {
        quit_ = true;
        feed_->quitRequested();
    }
    LocalTime currentTime() override { return clock_; }
    void writeOutput(std::string_view text) override;
    void stopTicks(uint64_t quiet) override;
    uint64_t restartTicks() override;

private:
    void repaintIfPending();
    // After a step: 1 with the message on stderr when echoed output was lost, else 0.
    int outputStatus(int line) const;

    // ScriptPlayer::Target: keys through the session feed (a dialog a key opens is accepted at
    // once unless held), repainting after each input as the window does.
    void playKey(int code, bool answerDialog) override;
    void playClick(int x, int y, bool secondary) override;
    void playTick() override;
    void playFocusLost() override;
    void playClock(int hour, int minute, int second) override { clock_ = {hour, minute, second}; }
    bool playShot(const ReplayStep& step) override;
    bool playStepDone(const ReplayStep& step) override;
    bool playEnded() override { return quit_; }

    FrameRenderer renderer_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<SessionFeed> feed_;
    const ShotSink* sink_ = nullptr; // during run
    int status_ = 0;
    LocalTime clock_{12, 0, 0};
    bool repaintPending_ = true;
    bool quit_ = false;
    std::string output_;
    int outputErrno_ = 0; // why echoing to standard output failed; 0 while it works
    bool ticksStopped_ = false;
    uint64_t quietTicks_ = 0;    // ticks that may be left out after stopTicks
    uint64_t ticksLeftOut_ = 0;  // of them, left out so far
    long ticksLeftOutInAll_ = 0;
};
