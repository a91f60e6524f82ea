// Reading a replay script from a file or a file descriptor, bounded by the scripts' size limit, and parsing it.
#pragma once

#include <string>

#include "script/script.h"

enum class ScriptRead { Whole, TooLarge, Failed };

// Reads the whole script from `fd` into `text`, stopping once it is larger than
// REPLAY_MAX_SCRIPT_BYTES; on Failed, `why` holds the reason.
ScriptRead readScript(int fd, std::string& text, std::string& why);

// What loading a script file came to: Loaded with `script` checked whole, or why not.
struct ScriptFile {
    enum Outcome { Loaded, CannotOpen, CannotRead, TooLarge, Refused } outcome = Loaded;
    // CannotOpen, CannotRead: the system's reason; Refused: the parser's "line N: ..." line.
    std::string why;
    ReplayScript script;
};

// Opens `file` ("-": standard input, when `dashIsStandardInput`), reads it with readScript and
// parses it: the one reader of pelmora --play and pelmora-replay, each of which words the outcome.
ScriptFile loadScriptFile(const std::string& file, bool dashIsStandardInput);
