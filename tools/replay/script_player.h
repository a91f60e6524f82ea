// Plays a parsed replay script at the pace of a host's 100 ms timer: one tick a period, the keys between at theirs.
#pragma once

#include <cstddef>

#include "tools/replay/script.h"

class ScriptPlayer {
public:
    // What the steps are played into (the window while it shows a recording).
    class Target {
    public:
        virtual ~Target() = default;
        virtual void playKey(int handsetKeyCode) = 0;
        virtual void playClick(int x, int y, bool secondary) = 0;
        virtual void playTick() = 0;
        virtual void playFocusLost() = 0;
        virtual void playClock(int hour, int minute, int second) = 0;
        virtual void playDialogs(bool hold) = 0;
        // True once the program is ending (a played hang-up key): nothing more is played.
        virtual bool playEnded() = 0;
    };

    // The script must outlive the player. Shots are skipped: the window shows every frame.
    explicit ScriptPlayer(const ReplayScript& script) : script_(script) {}

    // The steps before the first tick, at once.
    void start(Target& target) { runUntilTick(target); }
    // One timer period: one tick, then the steps up to the next tick.
    void period(Target& target);
    // Every step played, or the target ended.
    bool finished() const { return step_ >= script_.steps.size(); }
    // Ticks played so far.
    long ticksPlayed() const { return ticksPlayed_; }

private:
    void runUntilTick(Target& target);

    const ReplayScript& script_;
    std::size_t step_ = 0;
    long ticksLeftInStep_ = 0; // of the tick step at step_, once begun
    long ticksPlayed_ = 0;
};
