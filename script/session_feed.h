// Hands a host's events to the shell and to the session's recorder alike, and plays a script's steps the same way.
#pragma once

#include <cstdint>

#include "script/player.h"
#include "script/recorder.h"
#include "shell/shell.h"

// One for each shell, made by its host after the shell. The window and the page hand it every
// key, click, tick, focus loss and dialog close of the player; it gives them to the shell and,
// while recording, to the recorder, in the order the shell sees them. As a player's target it
// plays a script's steps into the same shell: a dialog a played key opens is accepted at once
// (and taken off the screen) unless the script holds dialogs.
class SessionFeed : public ScriptPlayer::Target {
public:
    SessionFeed(Shell& shell, ShellHost& host) : shell_(shell), host_(host) {}

    // Every event from now on is recorded too (null: none).
    void recordTo(ReplayRecorder* recorder) { recorder_ = recorder; }
    ReplayRecorder* recorder() const { return recorder_; }

    void key(int handsetKeyCode);
    void click(int x, int y, bool secondary);
    void tick();
    void focusLost();
    // The host's own buttons (or the window manager) closed the dialog with this result.
    void dialogClosedByHost(int result);
    // The host read the local time for the shell (the time dialog): recorded before its key.
    void clockRead(const LocalTime& time);
    // Ticks the host left out and the shell played at once: they were ticks of the session.
    void ticksLeftOut(uint64_t ticks);

    // The host's ShellHost::openDialog and requestQuit tell the feed.
    void dialogOpened() { dialogOpened_ = true; }
    void quitRequested() { ended_ = true; }
    bool ended() const { return ended_; }

    // The clock a played script set (12:00:00 until one does), for the host's currentTime.
    const LocalTime& playedClock() const { return playedClock_; }

    // ScriptPlayer::Target
    void playKey(int handsetKeyCode, bool answerDialog) override;
    void playClick(int x, int y, bool secondary) override { click(x, y, secondary); }
    void playTick() override { tick(); }
    void playFocusLost() override { focusLost(); }
    void playClock(int hour, int minute, int second) override { playedClock_ = {hour, minute, second}; }
    bool playEnded() override { return ended_; }

private:
    Shell& shell_;
    ShellHost& host_;
    ReplayRecorder* recorder_ = nullptr;
    LocalTime playedClock_{12, 0, 0};
    bool dialogOpened_ = false;
    bool ended_ = false;
};
