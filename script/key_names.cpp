// The script key names: every handset key under its toolkit name, and the desktop keys through the desktop key table.
#include "script/key_names.h"

#include "common/handset_keys.h"
#include "script/desktop_keys.h"

#include <cstdio>

namespace {

struct KeyName {
    std::string_view name;
    int code;
};

constexpr KeyName KEY_NAMES[] = {
    {"Up", HandsetKey::Up},
    {"Down", HandsetKey::Down},
    {"Left", HandsetKey::Left},
    {"Right", HandsetKey::Right},
    {"Return", HandsetKey::Return},
    {"F9", HandsetKey::F9},
    {"F11", HandsetKey::F11},
    {"F2", HandsetKey::F2},
    {"F3", HandsetKey::F3},
    {"Prior", HandsetKey::Prior},
    {"PageUp", HandsetKey::Prior},
    {"Next", HandsetKey::Next},
    {"PageDown", HandsetKey::Next},
    {"Asterisk", HandsetKey::Asterisk},
    {"NumberSign", HandsetKey::NumberSign},
};

// Desktop keys a script may name, translated by the desktop key table as every host translates them.
struct DesktopAlias {
    std::string_view scriptName;
    std::string_view desktopName;
};
constexpr DesktopAlias DESKTOP_ALIASES[] = {
    {"Enter", "Enter"}, {"Space", " "}, {"Escape", "Escape"}, {"Backspace", "Backspace"}, {"Delete", "Delete"},
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<int> handsetKeyFromName(std::string_view name)
{
    for (const KeyName& k : KEY_NAMES)
        if (k.name == name)
            return k.code;
    for (const DesktopAlias& a : DESKTOP_ALIASES)
        if (a.scriptName == name)
            return handsetKeyFromDesktop(a.desktopName).code;
    if (name.size() == 1 && ((name[0] >= '0' && name[0] <= '9') || (name[0] >= 'A' && name[0] <= 'Z')))
        return int(name[0]);
    if (name.size() > 2 && name.size() <= 6 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
        int code = 0;
        for (char c : name.substr(2)) {
            const int d = hexDigit(c);
            if (d < 0)
                return std::nullopt;
            code = code * 16 + d;
        }
        return code;
    }
    return std::nullopt;
}

std::string handsetKeyName(int code)
{
    // Each handset key's own name comes in the table before its alias.
    for (const KeyName& k : KEY_NAMES)
        if (k.code == code)
            return std::string(k.name);
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z'))
        return std::string(1, char(code));
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04x", unsigned(code) & 0xffffu);
    return hex;
}
