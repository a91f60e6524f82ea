// One game session as every host runs it: the shell, its feed and recorder, the script player and the frame renderer behind one interface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/picture.h"
#include "render/frame.h"
#include "render/paint_record.h"
#include "script/player.h"
#include "script/recorder.h"
#include "script/script.h"
#include "script/session_feed.h"
#include "shell/shell.h"

// Whether a recording plays in a session, and whether it is paused.
enum class PlayState { None, Playing, Paused };

// What only a host can do for its session: the window, the page, pelmora-replay and the tests'
// hosts each implement it and hand every event to their Session.
class SessionHost {
public:
    virtual ~SessionHost() = default;
    // Shows a dialog and returns at once (the texts live only for the call); one at a time.
    // `buttons`: whether the host's own buttons may answer it (not while a recording plays: its
    // keys answer its dialogs). The host reports a button with Session::dialogResult.
    virtual void showDialog(const char* titleUtf8, const char* textUtf8, bool buttons) = 0;
    // The session closed the dialog (a key answered it): take it off the screen.
    virtual void dismissDialog() {}
    // The session has ended (the hang-up key, the close button): end the event loop.
    virtual void quit() = 0;
    // The local time for the time dialog; false when the host has no clock of its own, and the
    // script's clock is read instead (12:00:00 until a script sets one).
    virtual bool localTime(LocalTime& time) = 0;
    // Standard output of the program (the "result=%d" lines).
    virtual void writeOutput(std::string_view line) = 0;
    // A new frame: `changed` holds every pixel where it may differ from the frame presented before
    // it (the first frame: from the background).
    virtual void presentFrame(const Picture& frame, const RowSpans& changed) = 0;
    // The shell's quiet ticks (ShellHost::stopTicks and restartTicks): a host may stand its timer
    // still through them, and says at the next input or tick how many it left out.
    virtual void stopTicks(uint64_t quiet) { (void)quiet; }
    virtual uint64_t restartTicks() { return 0; }
    // A paced recording started, paused, resumed or stopped playing.
    virtual void playStateChanged(PlayState state) { (void)state; }
    // A script played all at once: a shot of `frame` (false stops the script, the host says why),
    // and each step done (false stops it, such as when output was lost).
    virtual bool shot(const ReplayStep& step, const Picture& frame) { (void)step, (void)frame; return true; }
    virtual bool stepDone(const ReplayStep& step) { (void)step; return true; }
};

// The session: the host hands it keys, clicks, ticks, focus losses, dialog results and scripts;
// it gives them to the shell through the feed (and so to the recorder, in the order the shell sees
// them), answers the shell's dialogs, quitting and clock through the host, and after each event
// that asked for one renders a frame and presents it. While a paced recording plays, keys are its
// controls and clicks and focus losses are ignored.
class Session : private ShellHost, private ScriptPlayer::Target {
public:
    // `translation`: the dialogs' lookup (null: the built-in texts). Nothing is rendered until start.
    Session(SessionHost& host, std::unique_ptr<Picture> background, const TextCatalogue* translation = nullptr);
    Session(SessionHost& host, const Picture& background, const TextCatalogue* translation = nullptr);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The first frame (the menu), presented once the host is ready for it.
    void start();

    // Live input.
    void key(int handsetKeyCode);
    void click(int x, int y, bool secondary);
    void focusLost();
    // The host's own buttons (or the window manager) closed the dialog with this result.
    void dialogResult(int result);
    // The host ends the session (its close button): nothing more is handed on, the host quits.
    void end()
    {
        if (!ended())
            requestQuit();
    }
    // The host's 100 ms period: a period of the playing recording, else a tick of the game.
    void period();
    // One tick of the game, whether or not a recording plays (the page's test hook).
    void tick();

    // Plays a parsed script: paced (from now on, a period at a time, with pause, skip and stop)
    // or all at once (shots included); then live play goes on.
    void play(ReplayScript script, bool paced);
    // The same from a script's text; "" when it plays, else the one line that refuses it.
    std::string play(std::string_view text, bool paced);
    // A kept session taken up again (the page after a reload): played all at once like play(),
    // but the host sees only the dialog still open at its end, so thousands of dialogs the
    // session opened and closed cost it nothing.
    std::string resume(std::string_view text);
    PlayState playState() const;
    bool playing() const { return player_ != nullptr; }

    // Every event from now on is recorded too (null: none).
    void recordTo(ReplayRecorder* recorder) { feed_.recordTo(recorder); }
    // pelmora-replay: a played "tick" the quiet shell does not need is left out (played by the
    // shell later as skipped ticks), as the window's timer leaves them out. Same frames either way.
    void leaveOutQuietTicks(bool on) { leaveOutQuietTicks_ = on; }

    long ticksLeftOut() const { return ticksLeftOutInAll_; }

    bool ended() const { return feed_.ended(); }
    bool dialogOpen() const { return shell_.dialogOpen(); }
    const Picture& frame() const { return renderer_.frame(); }
    const Shell& shell() const { return shell_; }

private:
    // The script of `text`, parsed, when it can be played now; else the one line that refuses it.
    std::string playable(std::string_view text, ReplayScript& script) const;
    // After each event: the frame the shell asked for, rendered and presented.
    void settle();
    // A finished recording is let go; the host hears of every change of state.
    void afterPlaying();

    // ShellHost
    void openDialog(const char* titleUtf8, const char* textUtf8) override;
    void dismissDialog() override;
    void requestRepaint() override { repaintPending_ = true; }
    void requestQuit() override;
    LocalTime currentTime() override;
    void writeOutput(std::string_view line) override { host_.writeOutput(line); }
    void stopTicks(uint64_t quiet) override;
    uint64_t restartTicks() override;

    // ScriptPlayer::Target: the feed's, then the frame as after a live event.
    void playKey(int code, bool answerDialog) override;
    void playClick(int x, int y, bool secondary) override;
    void playTick() override;
    void playFocusLost() override;
    void playClock(int hour, int minute, int second) override { feed_.playClock(hour, minute, second); }
    bool playShot(const ReplayStep& step) override { return host_.shot(step, renderer_.frame()); }
    bool playStepDone(const ReplayStep& step) override { return host_.stepDone(step); }
    bool playEnded() override { return feed_.ended(); }

    SessionHost& host_;
    FrameRenderer renderer_;
    Shell shell_;
    SessionFeed feed_;
    std::unique_ptr<ScriptPlayer> player_;
    PlayState shownState_ = PlayState::None;
    bool started_ = false;
    bool repaintPending_ = true;
    // Quiet played ticks left out (leaveOutQuietTicks).
    bool leaveOutQuietTicks_ = false;
    bool ticksStopped_ = false;
    uint64_t quietTicks_ = 0;
    uint64_t ticksLeftOut_ = 0;
    long ticksLeftOutInAll_ = 0;
    // A script playing all at once (its clock is the one read); with onlyDialogsLeftOpen_, the
    // dialog it opened and has not closed, shown to the host when the play ends (resume).
    bool atOnce_ = false;
    bool onlyDialogLeftOpen_ = false;
    bool dialogHeldBack_ = false;
    std::string heldTitle_, heldText_;
};
