// The window's 100 ms tick: paced by one timer that stands still through the shell's quiet ticks.
#include "app/window.h"

#include <QTimerEvent>
#include <algorithm>

void MyZKbMain::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != tickTimer_.timerId()) {
        ZKbMainWidget::timerEvent(event);
        return;
    }
    if (quitting_)
        return;
    if (offPace_) {
        offPace_ = false;
        tickTimer_.start(TICK_MS, this);
    }
    lastTickAt_ = tickClock_.elapsed();
    inTimerEvent_ = true;
    inTick_ = !session_->playing();
    session_->period();
    inTick_ = false;
    inTimerEvent_ = false;
    // The tick's frames: painted and sent before returning.
    if (!quitting_ && !tickDirty_.isEmpty())
        repaint(tickDirty_);
    tickDirty_ = QRegion();
}

// No wake-up for the quiet ticks: the timer waits for the first one after them, or for input.
void MyZKbMain::stopTicks(uint64_t quiet)
{
    ticksStopped_ = true;
    if (quiet == QUIET_UNTIL_INPUT) {
        ticksLeftOut_ = quiet;
        tickTimer_.stop();
        return;
    }
    // A very long wait is cut short; the tick it ends on is quiet too, which does no harm.
    constexpr uint64_t longestWait = 36000; // an hour of ticks
    ticksLeftOut_ = std::min(quiet, longestWait);
    const qint64 wakeAt = lastTickAt_ + qint64(ticksLeftOut_ + 1) * TICK_MS;
    tickTimer_.start(int(std::max<qint64>(0, wakeAt - tickClock_.elapsed())), this);
    offPace_ = true;
}

// The ticks left out are the shell's to play; the next one comes when it would have come had
// the timer run on.
uint64_t MyZKbMain::restartTicks()
{
    if (!ticksStopped_)
        return 0;
    ticksStopped_ = false;
    if (inTick_) // the timer waited through all of them (it is set to the pace again)
        return ticksLeftOut_;
    const qint64 now = tickClock_.elapsed();
    const uint64_t due = std::min(uint64_t(std::max<qint64>(0, now - lastTickAt_) / TICK_MS), ticksLeftOut_);
    lastTickAt_ += qint64(due) * TICK_MS;
    tickTimer_.start(int(std::max<qint64>(0, lastTickAt_ + TICK_MS - now)), this);
    offPace_ = true;
    return due;
}
