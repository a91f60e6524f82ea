// The program's output lines: every field escaped one way, so a line is one line whatever its texts hold.
#pragma once

#include <string>
#include <string_view>

// `text` with a backslash as \\, line feed \n, carriage return \r, tab \t, escape \e and every
// other control character (below 0x20, and 0x7f) as \xNN; everything else (UTF-8 included) as it is.
// `barEscaped`: '|' as \x7c too (a field a " | " follows on its line).
std::string escapeOutputField(std::string_view text, bool barEscaped = false);

// The line for an opened dialog, "dialog TITLE | TEXT\n", both fields escaped, the title's '|' too,
// so the first " | " of the line always ends the title.
std::string dialogOutputLine(std::string_view title, std::string_view text);
