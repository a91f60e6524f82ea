// The recorder's script text: one line an event, ticks merged, bounded as the parser bounds scripts.
#include "script/recorder.h"

#include <cstdio>

#include "common/handset_keys.h"
#include "script/script.h"
#include "script/syntax.h"

namespace {
// Room kept for the last "tick N" line, so a full recording still parses.
constexpr std::size_t TICK_LINE_ROOM = 32;
}

ReplayRecorder::ReplayRecorder()
{
    line("# pelmora recording: pelmora-replay plays it, pelmora --play shows it");
    ReplayStep hold;
    hold.kind = ReplayStep::Dialogs;
    hold.holdDialogs = true;
    line(replayLine(hold));
}

void ReplayRecorder::line(const std::string& text)
{
    if (full_)
        return;
    flushTicks();
    if (bytes_ + text.size() + 1 + TICK_LINE_ROOM > REPLAY_MAX_SCRIPT_BYTES) {
        full_ = true;
        return;
    }
    pending_ += text;
    pending_ += '\n';
    bytes_ += text.size() + 1;
}

std::string ReplayRecorder::ticksLine() const
{
    if (ticks_ == 0)
        return {};
    ReplayStep step;
    step.kind = ReplayStep::Tick;
    step.ticks = ticks_;
    return replayLine(step) + "\n";
}

void ReplayRecorder::flushTicks()
{
    const std::string ticks = ticksLine();
    pending_ += ticks;
    bytes_ += ticks.size();
    ticks_ = 0;
}

void ReplayRecorder::key(int code)
{
    ReplayStep step;
    step.kind = ReplayStep::Key;
    step.keys = {code};
    line(replayLine(step));
}

void ReplayRecorder::click(int x, int y, bool secondary)
{
    ReplayStep step;
    step.kind = ReplayStep::Click;
    step.x = x;
    step.y = y;
    step.secondary = secondary;
    line(replayLine(step));
}

void ReplayRecorder::tick()
{
    if (full_)
        return;
    if (totalTicks_ >= REPLAY_MAX_TOTAL_TICKS) {
        full_ = true;
        return;
    }
    if (ticks_ >= REPLAY_MAX_TICKS_PER_LINE)
        flushTicks();
    ++ticks_;
    ++totalTicks_;
}

void ReplayRecorder::clock(int hour, int minute, int second)
{
    ReplayStep step;
    step.kind = ReplayStep::Clock;
    step.hour = hour;
    step.minute = minute;
    step.second = second;
    line(replayLine(step));
}

void ReplayRecorder::dialogClosedByHost(int result)
{
    key(result == 0 ? HandsetKey::F11 : HandsetKey::Return);
}

void ReplayRecorder::focusLost()
{
    ReplayStep step;
    step.kind = ReplayStep::FocusLost;
    line(replayLine(step));
}

bool ReplayRecorder::continueFrom(std::string_view script, long ticks)
{
    const std::string first = ReplayRecorder().script();
    if (script.substr(0, first.size()) != first || ticks < 0 || ticks > REPLAY_MAX_TOTAL_TICKS)
        return false;
    pending_.assign(script);
    if (pending_.back() != '\n')
        pending_ += '\n';
    bytes_ = pending_.size();
    ticks_ = 0;
    totalTicks_ = ticks;
    full_ = bytes_ + TICK_LINE_ROOM > REPLAY_MAX_SCRIPT_BYTES || totalTicks_ >= REPLAY_MAX_TOTAL_TICKS;
    return true;
}

std::string ReplayRecorder::take()
{
    flushTicks();
    std::string text = std::move(pending_);
    pending_.clear();
    return text;
}

std::string ReplayRecorder::script() const
{
    return pending_ + ticksLine();
}
