// Plays a replay script through a session headlessly: dialogs printed, the script's clock, shots of the frames.
#pragma once

#include <functional>
#include <string>

#include "common/picture.h"
#include "script/script.h"
#include "script/session.h"

class ReplayRunner : public SessionHost {
public:
    // Receives each shot; returns false and sets `error` ("cannot write f.png: ...") when it
    // could not be stored.
    using ShotSink = std::function<bool(const std::string& file, const Picture& frame, std::string& error)>;

    // `translation`: the dialogs' lookup handed to the shell (null: built-in texts).
    explicit ReplayRunner(const Picture& background, const TextCatalogue* translation = nullptr);
    ~ReplayRunner() override;

    // Runs the steps all at once through the one player; returns the exit status: 0, or 1 when a
    // shot could not be written or the echoed standard output could not be written (the reason
    // is on stderr as "line N: ...").
    int run(ReplayScript script, const ShotSink& sink);

    const Picture& lastFrame() const { return session_.frame(); }
    const Shell& shell() const { return session_.shell(); }
    // Everything the program wrote to standard output, unless `echo` is set.
    const std::string& output() const { return output_; }
    // Write the output to this process's standard output as it comes, keeping none of it (the
    // command-line tool does, so a long script's dialog lines cost no memory).
    bool echo = false;
    // Leave out the quiet ticks, as the window does (Shell::quietTicks): a script's "tick" steps
    // then only count them until the shell plays them at the next tick or key that comes to it.
    // The frames are the same either way; tests compare the two.
    void leaveOutQuietTicks(bool on) { session_.leaveOutQuietTicks(on); }
    // Ticks of the script the shell was not given (played by it later as skipped ticks).
    long ticksLeftOut() const { return session_.ticksLeftOut(); }

    // SessionHost: a dialog is printed (its fields escaped); the session accepts it at once, or
    // holds it open for keys after "dialogs hold". The clock is the script's.
    void showDialog(const char* titleUtf8, const char* textUtf8, bool buttons) override;

private:
    // After a step: 1 with the message on stderr when echoed output was lost, else 0.
    int outputStatus(int line) const;
    void quit() override { writeOutput("quit\n"); }
    bool localTime(LocalTime&) override { return false; }
    void writeOutput(std::string_view text) override;
    void presentFrame(const Picture&, const RowSpans&) override {}
    bool shot(const ReplayStep& step, const Picture& frame) override;
    bool stepDone(const ReplayStep& step) override;

    Session session_;
    const ShotSink* sink_ = nullptr; // during run
    int status_ = 0;
    std::string output_;
    int outputErrno_ = 0; // why echoing to standard output failed; 0 while it works
};
