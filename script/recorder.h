// Records a played session as a replay script: keys, clicks, merged ticks, clocks, dialog closes, focus loss.
#pragma once

#include <string>
#include <string_view>

// Fed the events a host hands the shell, in the order it hands them, it writes the script that
// gives the same frames in pelmora-replay. The script starts with "dialogs hold", so the ticks
// under an open dialog are kept and the key that closes it is a key like any other.
class ReplayRecorder {
public:
    ReplayRecorder();

    // A key given to Shell::keyPress (written after any clock it read).
    void key(int handsetKeyCode);
    // A click given to Shell::click, in picture pixels.
    void click(int x, int y, bool secondary);
    // One Shell::timerTick; consecutive ticks become one "tick N" line.
    void tick();
    // The clock a time dialog read while the shell handled the key that opens it: call it from
    // the host's currentTime, before key() records that key.
    void clock(int hour, int minute, int second);
    // The host's own button (or the window manager) closed the dialog with Shell::closeDialog:
    // recorded as the key that gives the same result, Return for 1, Escape (F11) for 0.
    void dialogClosedByHost(int result);
    // Shell::focusLost.
    void focusLost();

    // Goes on from `script`, a recording this recorder's kind wrote (it starts with the same first
    // lines) holding `ticks` ticks, as if it had written it: a kept session played back at once
    // stays the very text it was, however it was written, and what comes next is added to it.
    // False (and nothing changed) for any other script.
    bool continueFrom(std::string_view script, long ticks);
    // The text written since the last take, ticks still being counted included (a later tick
    // then starts a new line): for a host that appends to a file as it goes.
    std::string take();
    // The same text without consuming it: the whole session for a host that never takes (as the
    // web page keeps it).
    std::string script() const;
    // True once the session outgrew what a replay script may hold (1 MiB, a million ticks):
    // nothing more is recorded, and the script so far still parses.
    bool full() const { return full_; }

private:
    void line(const std::string& text);
    void flushTicks();
    std::string ticksLine() const;

    std::string pending_; // written since the last take
    long ticks_ = 0;      // ticks not yet written
    long totalTicks_ = 0;
    std::size_t bytes_ = 0; // written in all, taken or not
    bool full_ = false;
};
