// Replay scripts: one command a line (key, click, rclick, tick, shot, clock, dialogs, focus), checked whole before anything runs, then read a step at a time.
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

// A script checked whole: its text, kept as it came (the player reads it a step at a time, so a
// long script costs its bytes and nothing per line), and the ticks it plays.
struct ReplayScript {
    std::string text;  // empty when refused
    long ticks = 0;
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

// Checks the whole script; a refused one keeps only its error.
ReplayScript parseReplayScript(std::string text);

// Reads a script's steps in order from its text, one line at a time, checking each line and the
// whole script's bounds as it goes.
class ReplayStepReader {
public:
    explicit ReplayStepReader(std::string_view text);
    // The next step into `step`: true; false at the end, or at a line that is wrong (error() says
    // "line N: what is wrong").
    bool next(ReplayStep& step);
    const std::string& error() const { return error_; }
    long ticks() const { return ticks_; }

private:
    bool fail(const std::string& what);

    std::string_view text_;
    std::size_t pos_ = 0;
    int lineNo_ = 0;
    long ticks_ = 0;
    bool done_ = false;
    std::vector<std::string_view> words_; // the current line's, kept for the next
    std::string error_;
};

// Every step of a good script, in order (the tests' and the fuzzer's view of one).
std::vector<ReplayStep> replaySteps(const ReplayScript& script);
