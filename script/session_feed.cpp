// The session feed: each event to the shell, then to the recorder; a played key's dialog answered unless held.
#include "script/session_feed.h"

void SessionFeed::key(int code)
{
    if (ended_)
        return;
    shell_.keyPress(code);
    if (recorder_)
        recorder_->key(code);
}

void SessionFeed::click(int x, int y, bool secondary)
{
    if (ended_)
        return;
    shell_.click(x, y, secondary);
    if (recorder_)
        recorder_->click(x, y, secondary);
}

void SessionFeed::tick()
{
    if (ended_)
        return;
    shell_.timerTick();
    if (recorder_)
        recorder_->tick();
}

void SessionFeed::focusLost()
{
    if (ended_)
        return;
    shell_.focusLost();
    if (recorder_)
        recorder_->focusLost();
}

void SessionFeed::dialogClosedByHost(int result)
{
    if (ended_ || !shell_.dialogOpen())
        return;
    shell_.closeDialog(result);
    if (recorder_)
        recorder_->dialogClosedByHost(result);
}

void SessionFeed::clockRead(const LocalTime& time)
{
    if (recorder_)
        recorder_->clock(time.hour, time.minute, time.second);
}

void SessionFeed::ticksLeftOut(uint64_t ticks)
{
    if (recorder_)
        for (uint64_t i = 0; i < ticks; ++i)
            recorder_->tick();
}

// As pelmora-replay plays a key: a dialog it opened is accepted at once unless dialogs are held.
void SessionFeed::playKey(int code, bool answerDialog)
{
    dialogOpened_ = false;
    key(code);
    if (answerDialog && dialogOpened_ && !ended_ && shell_.dialogOpen()) {
        host_.dismissDialog();
        dialogClosedByHost(1);
    }
    dialogOpened_ = false;
}
