// Parser of replay scripts: lines into words, each line's command read by the syntax table, the whole script's bounds.
#include "script/script.h"

#include <span>

#include "script/syntax.h"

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

// The refusal of an unknown command names the known ones: "(key, click, ... or focus)".
std::string knownCommands()
{
    std::string list;
    const auto commands = replayCommands();
    for (std::size_t i = 0; i < commands.size(); ++i)
        list += std::string(i == 0 ? "" : i + 1 == commands.size() ? " or " : ", ") + std::string(commands[i].word);
    return list;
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
    if (text.size() > REPLAY_MAX_SCRIPT_BYTES) {
        script.error = REPLAY_TOO_LARGE;
        return script;
    }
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
        const ReplayCommand* command = replayCommandNamed(w[0]);
        if (!command)
            return fail(lineNo, "unknown command '" + printableWord(w[0]) + "' (" + knownCommands() + ")");
        step.kind = command->kind;
        if (const std::string wrong = command->read(*command, std::span(w).subspan(1), step); !wrong.empty())
            return fail(lineNo, wrong);
        if (step.kind == ReplayStep::Tick) {
            totalTicks += step.ticks;
            if (totalTicks > REPLAY_MAX_TOTAL_TICKS)
                return fail(lineNo, "more than " + std::to_string(REPLAY_MAX_TOTAL_TICKS) + " ticks in all");
        }
        script.steps.push_back(std::move(step));
        if (end == text.size())
            break;
    }
    return script;
}
