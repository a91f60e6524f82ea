// Parser of replay scripts: lines into words, each line's command read by the syntax table, the whole script's bounds.
#include "script/script.h"

#include <span>

#include "script/syntax.h"

namespace {

void splitWords(std::string_view line, std::vector<std::string_view>& out)
{
    out.clear();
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

ReplayStepReader::ReplayStepReader(std::string_view text) : text_(text)
{
    if (text.size() > REPLAY_MAX_SCRIPT_BYTES) {
        error_ = REPLAY_TOO_LARGE;
        done_ = true;
    }
}

bool ReplayStepReader::fail(const std::string& what)
{
    error_ = "line " + std::to_string(lineNo_) + ": " + what;
    done_ = true;
    return false;
}

bool ReplayStepReader::next(ReplayStep& step)
{
    while (!done_) {
        std::size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos)
            end = text_.size();
        std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++lineNo_;
        if (end == text_.size())
            done_ = true; // this line is the last
        if (line.find('\0') != std::string_view::npos)
            return fail("contains a NUL byte");
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        splitWords(line, words_);
        if (words_.empty())
            continue;
        step = ReplayStep();
        step.line = lineNo_;
        const ReplayCommand* command = replayCommandNamed(words_[0]);
        if (!command)
            return fail("unknown command '" + printableWord(words_[0]) + "' (" + knownCommands() + ")");
        step.kind = command->kind;
        if (const std::string wrong = command->read(*command, std::span(words_).subspan(1), step); !wrong.empty())
            return fail(wrong);
        if (step.kind == ReplayStep::Tick) {
            ticks_ += step.ticks;
            if (ticks_ > REPLAY_MAX_TOTAL_TICKS)
                return fail("more than " + std::to_string(REPLAY_MAX_TOTAL_TICKS) + " ticks in all");
        }
        return true;
    }
    return false;
}

ReplayScript parseReplayScript(std::string text)
{
    ReplayScript script;
    ReplayStepReader reader(text);
    ReplayStep step;
    while (reader.next(step)) {
    }
    if (!reader.error().empty()) {
        script.error = reader.error();
        return script;
    }
    script.ticks = reader.ticks();
    script.text = std::move(text);
    return script;
}

std::vector<ReplayStep> replaySteps(const ReplayScript& script)
{
    std::vector<ReplayStep> steps;
    ReplayStepReader reader(script.text);
    ReplayStep step;
    while (reader.next(step))
        steps.push_back(std::move(step));
    return steps;
}
