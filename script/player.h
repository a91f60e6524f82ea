// Plays a checked replay script into a target, reading its text a step at a time: all at once, or paced by a host's 100 ms periods with pause, skip and stop.
#pragma once

#include <cstddef>

#include "script/script.h"

class ScriptPlayer {
public:
    // What the steps are played into: pelmora-replay's runner, the window, the page.
    class Target {
    public:
        virtual ~Target() = default;
        // A key of the script. `answerDialog`: a dialog this key opens is answered at once, as
        // if accepted (the script has not said "dialogs hold").
        virtual void playKey(int handsetKeyCode, bool answerDialog) = 0;
        virtual void playClick(int x, int y, bool secondary) = 0;
        virtual void playTick() = 0;
        virtual void playFocusLost() = 0;
        virtual void playClock(int hour, int minute, int second) = 0;
        // A shot; false stops the playing (the target says why). Paced players skip shots.
        virtual bool playShot(const ReplayStep& step) { (void)step; return true; }
        // After each step played: false stops the playing (such as when output was lost).
        virtual bool playStepDone(const ReplayStep& step) { (void)step; return true; }
        // True once the program is ending (a played hang-up key): nothing more is played.
        virtual bool playEnded() = 0;
    };

    // Keys, clicks and other steps a paced player takes in one period at most; the rest wait
    // for the next period (before its tick), so a host stays responsive and its memory flat
    // whatever a script holds between two ticks.
    static constexpr long STEPS_PER_PERIOD = 20;
    // Ten seconds of the recording: the periods one skip plays at once.
    static constexpr int SKIP_PERIODS = 100;

    explicit ScriptPlayer(ReplayScript script);
    ScriptPlayer(const ScriptPlayer&) = delete; // the reader points into the script's text
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // Every step at once, shots included (pelmora-replay, the page's test hook).
    void runAll(Target& target);

    // Paced: the steps before the first tick (a period's worth of them), then one period a call:
    // the steps left from before, one tick, the steps up to the next tick. Nothing while paused.
    void start(Target& target);
    void period(Target& target);

    // The controls while a paced recording plays, by the handset key the host's key gave:
    // Return (Space, Enter) pauses and resumes, Right skips ten seconds, F11 (Escape) stops;
    // other keys do nothing. Every key is the player's while it plays.
    void control(int handsetKeyCode, Target& target);
    void stop() { finished_ = true; }
    bool paused() const { return paused_; }

    // Every step played, or the target ended, or a step stopped it.
    bool finished() const { return finished_; }
    // Ticks played so far.
    long ticksPlayed() const { return ticksPlayed_; }

private:
    // Plays steps up to the next tick, taking one from `budget` for each key, click and focus
    // loss; false when it ran out first.
    bool runUntilTick(Target& target, long& budget);
    // The step played: the target hears of it, and the next is read.
    void finishStep(Target& target);

    ReplayScript script_;
    ReplayStepReader reader_;
    ReplayStep step_;           // the step being played
    bool finished_ = false;
    std::size_t keyInStep_ = 0; // of a key step, the keys already played
    long ticksLeftInStep_ = 0;  // of a tick step, once begun
    long ticksPlayed_ = 0;
    bool allAtOnce_ = false; // runAll: shots are taken, nothing is bounded
    bool holdDialogs_ = false;
    bool paused_ = false;
};
