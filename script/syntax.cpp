// The syntax table: the words of each command read into a step and a step written back as its words.
#include "script/syntax.h"

#include <charconv>
#include <cstdio>

#include "script/key_names.h"

namespace {

// The whole word must be one decimal number: from_chars takes "-5" but not "+5" or " 5", the
// end-pointer test refuses "12x", and a number too big for long fails through r.ec. `value` may
// already be changed when the answer is false: "12x" leaves 12 in it.
bool parseNumber(std::string_view s, long& value)
{
    if (s.empty())
        return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

} // namespace

std::string printableWord(std::string_view w)
{
    std::string s;
    for (char c : w.substr(0, 40))
        s += (c >= 0x20 && c < 0x7f) ? c : '?';
    return s;
}

namespace {

// One or two decimal digits, nothing else.
bool parseClockField(std::string_view s, long limit, int& value)
{
    // Two digits at most also keep v below 100, so the sum below cannot overflow.
    if (s.empty() || s.size() > 2)
        return false;
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    // With limit 23, "7" and "07" both give 7, while "24" is refused and `value` stays untouched.
    if (v > limit)
        return false;
    value = int(v);
    return true;
}

// H:M:S with hours 0-23, minutes and seconds 0-59, each written with one or two digits.
bool parseClock(std::string_view w, ReplayStep& step)
{
    const std::size_t first = w.find(':');
    // A missing first colon is passed on as npos, so the one test below covers words with no colon
    // and with one.
    const std::size_t second = first == std::string_view::npos ? first : w.find(':', first + 1);
    if (second == std::string_view::npos)
        return false;
    // A third colon falls into the seconds field and is refused there: "1:2:3:4" leaves "3:4",
    // which is too long. Fields read before a bad one stay written in the step.
    return parseClockField(w.substr(0, first), 23, step.hour) &&
           parseClockField(w.substr(first + 1, second - first - 1), 59, step.minute) &&
           parseClockField(w.substr(second + 1), 59, step.second);
}

using Words = std::span<const std::string_view>;

// Codes are appended without clearing step.keys, so the step must come in with none. After an
// unknown name, the keys before it remain in the step.
std::string readKey(const ReplayCommand&, Words w, ReplayStep& step)
{
    if (w.empty())
        return "key needs at least one key name";
    for (std::string_view name : w) {
        const auto code = handsetKeyFromName(name);
        if (!code)
            return "unknown key " + printableWord(name);
        step.keys.push_back(*code);
    }
    return {};
}

// The step needs at least one key: a bare "key" would be refused by readKey.
std::string writeKey(const ReplayStep& step)
{
    std::string line = "key";
    for (int code : step.keys)
        line += " " + handsetKeyName(code);
    return line;
}

// Serves both click and rclick: the table row supplies the word for the message and the button for
// the step.
std::string readClick(const ReplayCommand& command, Words w, ReplayStep& step)
{
    long x = 0, y = 0;
    const auto coordinate = [](std::string_view s, long& v) {
        return parseNumber(s, v) && v >= -REPLAY_MAX_CLICK_COORDINATE && v <= REPLAY_MAX_CLICK_COORDINATE;
    };
    // The word count is tested first, so w[0] and w[1] exist when they are read. The range is
    // checked on the long values, before they are narrowed to int.
    if (w.size() != 2 || !coordinate(w[0], x) || !coordinate(w[1], y))
        return std::string(command.word) + " needs two whole numbers X Y from -" +
               std::to_string(REPLAY_MAX_CLICK_COORDINATE) + " to " + std::to_string(REPLAY_MAX_CLICK_COORDINATE);
    step.secondary = command.secondary;
    step.x = int(x);
    step.y = int(y);
    return {};
}

std::string writeClick(const ReplayStep& step)
{
    // The word comes from the step's button, because replayLine reaches this function through the
    // first row of kind Click for both buttons.
    return (step.secondary ? "rclick " : "click ") + std::to_string(step.x) + " " + std::to_string(step.y);
}

std::string readTick(const ReplayCommand&, Words w, ReplayStep& step)
{
    // A bare "tick" means one tick; writeTick uses the same short form for a count of 1.
    step.ticks = 1;
    if (w.size() > 1)
        return "tick takes at most one number";
    if (w.size() == 1 && (!parseNumber(w[0], step.ticks) || step.ticks < 1 || step.ticks > REPLAY_MAX_TICKS_PER_LINE))
        return "tick count must be a number from 1 to " + std::to_string(REPLAY_MAX_TICKS_PER_LINE);
    return {};
}

std::string writeTick(const ReplayStep& step)
{
    return step.ticks == 1 ? "tick" : "tick " + std::to_string(step.ticks);
}

std::string readShot(const ReplayCommand&, Words w, ReplayStep& step)
{
    if (w.size() != 1)
        return "shot needs exactly one file name";
    step.file = std::string(w[0]);
    // At least one byte must precede the ending: "a.png" passes, ".png" does not. The length test
    // also keeps size() - 4 from wrapping below zero. The ending is matched by case, so ".PNG" is
    // refused.
    if (step.file.size() < 5 || step.file.substr(step.file.size() - 4) != ".png")
        return "shot file name must end in .png";
    return {};
}

std::string writeShot(const ReplayStep& step)
{
    return "shot " + step.file;
}

std::string readClock(const ReplayCommand&, Words w, ReplayStep& step)
{
    if (w.size() != 1 || !parseClock(w[0], step))
        return "clock needs a time HH:MM:SS";
    return {};
}

std::string writeClock(const ReplayStep& step)
{
    char text[32];
    // Fields are padded to two digits, so a step read from "9:5:0" is written as "clock 09:05:00",
    // which parseClock reads to the same time.
    std::snprintf(text, sizeof text, "clock %02d:%02d:%02d", step.hour, step.minute, step.second);
    return text;
}

std::string readDialogs(const ReplayCommand&, Words w, ReplayStep& step)
{
    if (w.size() != 1 || (w[0] != "hold" && w[0] != "accept"))
        return "dialogs needs hold or accept";
    // Only "hold" and "accept" get this far, so false means accept.
    step.holdDialogs = w[0] == "hold";
    return {};
}

std::string writeDialogs(const ReplayStep& step)
{
    return step.holdDialogs ? "dialogs hold" : "dialogs accept";
}

// The step is left alone: its kind says everything there is to say.
std::string readFocus(const ReplayCommand&, Words w, ReplayStep&)
{
    if (w.size() != 1 || w[0] != "lost")
        return "focus needs lost";
    return {};
}

std::string writeFocus(const ReplayStep&)
{
    return "focus lost";
}

// Click has two rows, told apart by `secondary`. The read functions leave step.kind unset; the
// row's `kind` is there for the caller to set it from.
constexpr ReplayCommand COMMANDS[] = {
    {"key", ReplayStep::Key, false, readKey, writeKey},
    {"click", ReplayStep::Click, false, readClick, writeClick},
    {"rclick", ReplayStep::Click, true, readClick, writeClick},
    {"tick", ReplayStep::Tick, false, readTick, writeTick},
    {"shot", ReplayStep::Shot, false, readShot, writeShot},
    {"clock", ReplayStep::Clock, false, readClock, writeClock},
    {"dialogs", ReplayStep::Dialogs, false, readDialogs, writeDialogs},
    {"focus", ReplayStep::FocusLost, false, readFocus, writeFocus},
};

} // namespace

std::span<const ReplayCommand> replayCommands()
{
    return COMMANDS;
}

// Words match exactly, case included. The pointer stays valid for the whole program, since it
// points into the constant table.
const ReplayCommand* replayCommandNamed(std::string_view word)
{
    for (const ReplayCommand& command : COMMANDS)
        if (command.word == word)
            return &command;
    return nullptr;
}

std::string replayLine(const ReplayStep& step)
{
    // The first row of the step's kind writes the line, so rows that share a kind must share a
    // write function. A kind without a row gives an empty string.
    for (const ReplayCommand& command : COMMANDS)
        if (command.kind == step.kind)
            return command.write(step);
    return {};
}
