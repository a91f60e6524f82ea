// Parser of replay scripts.
#include "script/script.h"

#include <charconv>

#include "script/key_names.h"

namespace {

std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool parseNumber(std::string_view s, long& value, int base = 10)
{
    if (s.empty())
        return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, base);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string printable(std::string_view w)
{
    std::string s;
    for (char c : w.substr(0, 40))
        s += (c >= 0x20 && c < 0x7f) ? c : '?';
    return s;
}

// One or two decimal digits, nothing else.
bool parseClockField(std::string_view s, long limit, int& value)
{
    if (s.empty() || s.size() > 2)
        return false;
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v > limit)
        return false;
    value = int(v);
    return true;
}

// H:M:S with hours 0-23, minutes and seconds 0-59, each written with one or two digits.
bool parseClock(std::string_view w, ReplayStep& step)
{
    const std::size_t first = w.find(':');
    const std::size_t second = first == std::string_view::npos ? first : w.find(':', first + 1);
    if (second == std::string_view::npos)
        return false;
    return parseClockField(w.substr(0, first), 23, step.hour) &&
           parseClockField(w.substr(first + 1, second - first - 1), 59, step.minute) &&
           parseClockField(w.substr(second + 1), 59, step.second);
}

} // namespace

ReplayScript parseReplayScript(std::string_view text)
{
    ReplayScript script;
    auto fail = [&script](int line, const std::string& what) {
        script.steps.clear();
        script.error = "line " + std::to_string(line) + ": " + what;
        return script;
    };
    if (text.size() > REPLAY_MAX_SCRIPT_BYTES)
        return fail(1, "script is larger than 1 MiB");
    long totalTicks = 0;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (line.find('\0') != std::string_view::npos)
            return fail(lineNo, "contains a NUL byte");
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const auto w = words(line);
        if (w.empty()) {
            if (end == text.size())
                break;
            continue;
        }
        ReplayStep step;
        step.line = lineNo;
        if (w[0] == "key") {
            step.kind = ReplayStep::Key;
            if (w.size() < 2)
                return fail(lineNo, "key needs at least one key name");
            for (std::size_t i = 1; i < w.size(); ++i) {
                const auto code = handsetKeyFromName(w[i]);
                if (!code)
                    return fail(lineNo, "unknown key " + printable(w[i]));
                step.keys.push_back(*code);
            }
        } else if (w[0] == "click" || w[0] == "rclick") {
            step.kind = ReplayStep::Click;
            step.secondary = w[0] == "rclick";
            long x = 0, y = 0;
            const auto coordinate = [](std::string_view s, long& v) {
                return parseNumber(s, v) && v >= -REPLAY_MAX_CLICK_COORDINATE && v <= REPLAY_MAX_CLICK_COORDINATE;
            };
            if (w.size() != 3 || !coordinate(w[1], x) || !coordinate(w[2], y))
                return fail(lineNo, std::string(w[0]) + " needs two whole numbers X Y from -" +
                                        std::to_string(REPLAY_MAX_CLICK_COORDINATE) + " to " +
                                        std::to_string(REPLAY_MAX_CLICK_COORDINATE));
            step.x = int(x);
            step.y = int(y);
        } else if (w[0] == "tick") {
            step.kind = ReplayStep::Tick;
            step.ticks = 1;
            if (w.size() > 2)
                return fail(lineNo, "tick takes at most one number");
            if (w.size() == 2 && (!parseNumber(w[1], step.ticks) || step.ticks < 1 ||
                                  step.ticks > REPLAY_MAX_TICKS_PER_LINE))
                return fail(lineNo, "tick count must be a number from 1 to " +
                                        std::to_string(REPLAY_MAX_TICKS_PER_LINE));
            totalTicks += step.ticks;
            if (totalTicks > REPLAY_MAX_TOTAL_TICKS)
                return fail(lineNo, "more than " + std::to_string(REPLAY_MAX_TOTAL_TICKS) + " ticks in all");
        } else if (w[0] == "shot") {
            step.kind = ReplayStep::Shot;
            if (w.size() != 2)
                return fail(lineNo, "shot needs exactly one file name");
            step.file = std::string(w[1]);
            if (step.file.size() < 5 || step.file.substr(step.file.size() - 4) != ".png")
                return fail(lineNo, "shot file name must end in .png");
        } else if (w[0] == "clock") {
            step.kind = ReplayStep::Clock;
            if (w.size() != 2 || !parseClock(w[1], step))
                return fail(lineNo, "clock needs a time HH:MM:SS");
        } else if (w[0] == "dialogs") {
            step.kind = ReplayStep::Dialogs;
            if (w.size() != 2 || (w[1] != "hold" && w[1] != "accept"))
                return fail(lineNo, "dialogs needs hold or accept");
            step.holdDialogs = w[1] == "hold";
        } else if (w[0] == "focus") {
            step.kind = ReplayStep::FocusLost;
            if (w.size() != 2 || w[1] != "lost")
                return fail(lineNo, "focus needs lost");
        } else {
            return fail(lineNo, "unknown command '" + printable(w[0]) +
                                "' (key, click, rclick, tick, shot, clock, dialogs or focus)");
        }
        script.steps.push_back(std::move(step));
        if (end == text.size())
            break;
    }
    return script;
}
