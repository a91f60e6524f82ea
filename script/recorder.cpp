// The recorder's script text: one line an event, ticks merged, bounded as the parser bounds scripts.
#include "script/recorder.h"

#include <cstdio>

#include "common/handset_keys.h"
#include "script/key_names.h"
#include "script/script.h"

namespace {
// Room kept for the last "tick N" line, so a full recording still parses.
constexpr std::size_t TICK_LINE_ROOM = 32;
}

ReplayRecorder::ReplayRecorder()
{
    line("# pelmora recording: pelmora-replay plays it, pelmora --play shows it");
    line("dialogs hold");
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
    return ticks_ == 1 ? "tick\n" : "tick " + std::to_string(ticks_) + "\n";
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
    line("key " + handsetKeyName(code));
}

void ReplayRecorder::click(int x, int y, bool secondary)
{
    line((secondary ? "rclick " : "click ") + std::to_string(x) + " " + std::to_string(y));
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
    char text[32];
    std::snprintf(text, sizeof text, "clock %02d:%02d:%02d", hour, minute, second);
    line(text);
}

void ReplayRecorder::dialogClosedByHost(int result)
{
    key(result == 0 ? HandsetKey::F11 : HandsetKey::Return);
}

void ReplayRecorder::focusLost()
{
    line("focus lost");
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
