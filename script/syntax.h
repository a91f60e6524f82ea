// The replay language's one syntax table: each command's word, how its line is read into a step and how a step is written as its line.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "script/script.h"

struct ReplayCommand {
    std::string_view word;
    ReplayStep::Kind kind;
    bool secondary; // rclick: the click with the secondary button
    // Reads the words after the command's own into `step`: "" when they are right, else what is
    // wrong with them ("tick takes at most one number").
    std::string (*read)(const ReplayCommand& command, std::span<const std::string_view> words, ReplayStep& step);
    // The step's line, without its line feed.
    std::string (*write)(const ReplayStep& step);
};

// Every command, in the order the parser's refusal names them.
std::span<const ReplayCommand> replayCommands();
// The command `word` starts, or null.
const ReplayCommand* replayCommandNamed(std::string_view word);
// The line that gives `step` back when parsed (the recorder writes every event so).
std::string replayLine(const ReplayStep& step);
// A word of a script as a refusal quotes it: its first 40 bytes, anything but printable ASCII as '?'.
std::string printableWord(std::string_view word);
