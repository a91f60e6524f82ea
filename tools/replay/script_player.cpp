// The player's walk through the steps: ticks one a period, everything else as soon as its tick has passed.
#include "tools/replay/script_player.h"

void ScriptPlayer::runUntilTick(Target& target)
{
    while (!finished()) {
        if (target.playEnded()) {
            step_ = script_.steps.size(); // nothing after the end of the program
            return;
        }
        const ReplayStep& step = script_.steps[step_];
        switch (step.kind) {
        case ReplayStep::Tick:
            if (ticksLeftInStep_ == 0)
                ticksLeftInStep_ = step.ticks;
            return;
        case ReplayStep::Key:
            for (int code : step.keys)
                if (!target.playEnded())
                    target.playKey(code);
            break;
        case ReplayStep::Click:
            target.playClick(step.x, step.y, step.secondary);
            break;
        case ReplayStep::Clock:
            target.playClock(step.hour, step.minute, step.second);
            break;
        case ReplayStep::Dialogs:
            target.playDialogs(step.holdDialogs);
            break;
        case ReplayStep::FocusLost:
            target.playFocusLost();
            break;
        case ReplayStep::Shot:
            break;
        }
        ++step_;
    }
}

void ScriptPlayer::period(Target& target)
{
    runUntilTick(target);
    if (finished())
        return;
    target.playTick();
    ++ticksPlayed_;
    if (--ticksLeftInStep_ == 0)
        ++step_;
    runUntilTick(target);
}
