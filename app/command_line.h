// The program's command line: its own options, the toolkit's, help, version and refusals.
#pragma once

#include <optional>
#include <string>

struct Options {
    std::optional<std::string> record; // --record FILE, else PELMORA_RECORD
    std::optional<std::string> play;   // --play FILE
};

enum class CommandLine {
    Run,     // options filled in, argv left with the program name and the toolkit's options
    Help,    // --help or -h: print usageText() to standard output, status 0
    Version, // --version: print versionText(), status 0
    Refused, // why holds the one-line message, status 2
};

// Reads argv from left to right: --record FILE and --play FILE (also --name=FILE) are taken out,
// the toolkit's own options (such as -platform NAME) stay for it, anything else is refused.
CommandLine readCommandLine(int& argc, char** argv, Options& options, std::string& why);

const char* usageText();
std::string versionText();
