// Replay scripts: one command a line (key, click, rclick, tick, shot, clock, dialogs, focus), checked whole before anything runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ReplayStep {
    enum Kind { Key, Click, Tick, Shot, Clock, Dialogs, FocusLost } kind = Key;
    int line = 0;
    std::vector<int> keys; // Key: handset key codes, in order
    long ticks = 0;        // Tick
    std::string file;      // Shot
    int hour = 0, minute = 0, second = 0; // Clock
    bool holdDialogs = false;             // Dialogs: hold (true) or accept (false) later dialogs
    int x = 0, y = 0;                     // Click: the picture pixel
    bool secondary = false;               // Click: rclick, the secondary button (a long press)
};

struct ReplayScript {
    std::vector<ReplayStep> steps;
    std::string error; // "line N: what is wrong"; empty when the script is good
};

// Bounds that keep a run short (a tick may repaint, about 30 us) and the parsed steps small.
constexpr long REPLAY_MAX_TICKS_PER_LINE = 1'000'000;
constexpr long REPLAY_MAX_TOTAL_TICKS = 1'000'000;
constexpr std::size_t REPLAY_MAX_SCRIPT_BYTES = 1024 * 1024;
// The one line that refuses a script over REPLAY_MAX_SCRIPT_BYTES, wherever it is refused.
constexpr const char* REPLAY_TOO_LARGE = "line 1: script is larger than 1 MiB";
// Click coordinates accepted; those outside the 240 x 320 picture click on nothing.
constexpr long REPLAY_MAX_CLICK_COORDINATE = 100'000;

ReplayScript parseReplayScript(std::string_view text);
