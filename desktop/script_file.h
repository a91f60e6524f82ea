// Reading a replay script from a file descriptor, bounded by the scripts' size limit.
#pragma once

#include <string>

enum class ScriptRead { Whole, TooLarge, Failed };

// Reads the whole script from `fd` into `text`, stopping once it is larger than
// REPLAY_MAX_SCRIPT_BYTES; on Failed, `why` holds the reason.
ScriptRead readScript(int fd, std::string& text, std::string& why);
