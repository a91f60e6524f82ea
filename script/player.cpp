// The player's walk through the steps: ticks one a period (or all at once), everything else as soon as its tick has passed.
#include "script/player.h"

#include <climits>
#include <utility>

#include "common/handset_keys.h"

ScriptPlayer::ScriptPlayer(ReplayScript script) : script_(std::move(script)), reader_(script_.text)
{
    finished_ = !reader_.next(step_);
}

void ScriptPlayer::finishStep(Target& target)
{
    keyInStep_ = 0;
    if (!target.playStepDone(step_) || target.playEnded())
        stop();
    else
        finished_ = !reader_.next(step_);
}

bool ScriptPlayer::runUntilTick(Target& target, long& budget)
{
    while (!finished()) {
        if (target.playEnded()) {
            stop(); // nothing after the end of the program
            return true;
        }
        const ReplayStep& step = step_;
        if (step.kind == ReplayStep::Tick) {
            if (ticksLeftInStep_ == 0)
                ticksLeftInStep_ = step.ticks;
            return true;
        }
        if (budget <= 0)
            return false;
        switch (step.kind) {
        case ReplayStep::Key:
            while (keyInStep_ < step.keys.size() && budget > 0 && !target.playEnded()) {
                target.playKey(step.keys[keyInStep_++], !holdDialogs_);
                --budget;
            }
            if (keyInStep_ < step.keys.size() && !target.playEnded())
                return false; // the rest of the line in the next period
            break;
        case ReplayStep::Click:
            target.playClick(step.x, step.y, step.secondary);
            --budget;
            break;
        case ReplayStep::Clock:
            target.playClock(step.hour, step.minute, step.second);
            break;
        case ReplayStep::Dialogs:
            holdDialogs_ = step.holdDialogs;
            break;
        case ReplayStep::FocusLost:
            target.playFocusLost();
            --budget;
            break;
        case ReplayStep::Shot:
            if (allAtOnce_ && !target.playShot(step)) {
                stop();
                return true;
            }
            break;
        case ReplayStep::Tick:
            break;
        }
        finishStep(target);
    }
    return true;
}

void ScriptPlayer::start(Target& target)
{
    long budget = STEPS_PER_PERIOD;
    runUntilTick(target, budget);
}

void ScriptPlayer::runAll(Target& target)
{
    allAtOnce_ = true;
    long unbounded = LONG_MAX;
    while (!finished()) {
        runUntilTick(target, unbounded);
        if (finished())
            return;
        for (; ticksLeftInStep_ > 0; --ticksLeftInStep_) {
            target.playTick();
            ++ticksPlayed_;
        }
        finishStep(target);
    }
}

void ScriptPlayer::period(Target& target)
{
    if (paused_ || finished())
        return;
    long budget = STEPS_PER_PERIOD;
    // The steps left from the last period first; the tick waits while any remain.
    if (!runUntilTick(target, budget) || finished())
        return;
    target.playTick();
    ++ticksPlayed_;
    if (--ticksLeftInStep_ == 0)
        finishStep(target);
    runUntilTick(target, budget);
}

void ScriptPlayer::control(int code, Target& target)
{
    switch (code) {
    case HandsetKey::Return:
        paused_ = !paused_;
        break;
    case HandsetKey::Right: {
        const bool wasPaused = paused_;
        paused_ = false;
        for (int i = 0; i < SKIP_PERIODS && !finished() && !target.playEnded(); ++i)
            period(target);
        paused_ = wasPaused;
        break;
    }
    case HandsetKey::F11:
        stop();
        break;
    default:
        break;
    }
}
