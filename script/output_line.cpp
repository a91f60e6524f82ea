// Escaping of output fields.
#include "script/output_line.h"

#include <cstdio>

std::string escapeOutputField(std::string_view text, bool barEscaped)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case 0x1b: out += "\\e"; break;
        default:
            if (c < 0x20 || c == 0x7f || (barEscaped && c == '|')) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02x", c);
                out += hex;
            } else {
                out += ch;
            }
        }
    }
    return out;
}

std::string dialogOutputLine(std::string_view title, std::string_view text)
{
    return "dialog " + escapeOutputField(title, true) + " | " + escapeOutputField(text) + "\n";
}
