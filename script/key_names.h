// Key names of replay scripts: the handset's keys, the desktop aliases, digits, letters, hex codes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The handset key code of a script's key name: Up Down Left Right Return F9 F11 F2 F3
// Prior (PageUp) Next (PageDown) Asterisk NumberSign; the desktop keys as the window maps them
// (Enter and Space the joystick centre, Escape the right soft key, Backspace and Delete the
// Backspace key); 0-9 and A-Z as their Latin-1 codes; or a code written 0x1013 (one to four hex
// digits). Anything else, such as a toolkit key the handset does not have, gives nothing.
std::optional<int> handsetKeyFromName(std::string_view name);

// The name a script writes for a handset key code: the handset key's own name (Up, Return, F11,
// Asterisk...), 0-9 and A-Z for their codes, otherwise the code as 0x1013. Read back by
// handsetKeyFromName it gives the same code.
std::string handsetKeyName(int code);
