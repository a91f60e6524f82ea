// The program's output lines: every field escaped one way, so a line is one line whatever its texts hold.
#pragma once

#include <string>
#include <string_view>

// `text` with a backslash as \\, line feed \n, carriage return \r, tab \t, escape \e and every
// other control character (below 0x20, and 0x7f) as \xNN; everything else (UTF-8 included) as it is.
std::string escapeOutputField(std::string_view text);

// The line for an opened dialog, "dialog TITLE | TEXT\n", both fields escaped.
std::string dialogOutputLine(std::string_view title, std::string_view text);
