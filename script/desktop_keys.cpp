// The desktop key table and the Ctrl rule.
#include "script/desktop_keys.h"

#include "common/handset_keys.h"

namespace {

struct NamedKey {
    std::string_view name;
    int code;
    bool handsetKey;
};

// Keys without a character. Those the handset has no key for keep the window's toolkit numbering
// (its special keys from 0x1000), so the window hands the shell what it always did.
constexpr NamedKey NAMED[] = {
    {"ArrowUp", HandsetKey::Up, true},
    {"ArrowDown", HandsetKey::Down, true},
    {"ArrowLeft", HandsetKey::Left, true},
    {"ArrowRight", HandsetKey::Right, true},
    {"Enter", HandsetKey::Return, true},
    {" ", HandsetKey::Return, true},
    {"Escape", HandsetKey::F11, true},
    {"Backspace", HandsetKey::F3, true},
    {"Delete", HandsetKey::F3, true},
    {"PageUp", HandsetKey::Prior, true},
    {"PageDown", HandsetKey::Next, true},
    {"F2", HandsetKey::F2, true},
    {"F3", HandsetKey::F3, true},
    {"F9", HandsetKey::F9, true},
    {"F11", HandsetKey::F11, true},
    {"Undo", HandsetKey::Undo, true},
    {"Redo", HandsetKey::Redo, true},
    {"Tab", 0x1001, false},
    {"Insert", 0x1006, false},
    {"Pause", 0x1008, false},
    {"PrintScreen", 0x1009, false},
    {"Clear", 0x100b, false},
    {"Home", 0x1010, false},
    {"End", 0x1011, false},
    {"Shift", 0x1020, false},
    {"Control", 0x1021, false},
    {"Meta", 0x1022, false},
    {"Alt", 0x1023, false},
    {"CapsLock", 0x1024, false},
    {"NumLock", 0x1025, false},
    {"ScrollLock", 0x1026, false},
    {"ContextMenu", 0x1055, false},
};

// F1 to F35, numbered from 0x1030 as the toolkit does (the named ones above come first).
int functionKey(std::string_view name)
{
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F' || name[1] < '1' || name[1] > '9')
        return 0;
    int n = name[1] - '0';
    if (name.size() == 3) {
        if (name[2] < '0' || name[2] > '9')
            return 0;
        n = n * 10 + (name[2] - '0');
    }
    return n <= 35 ? 0x1030 + n - 1 : 0;
}

// The one character of `name` when it is a single character of Latin-1 (in UTF-8), else -1.
int latin1Character(std::string_view name)
{
    if (name.size() == 1)
        return static_cast<unsigned char>(name[0]);
    if (name.size() == 2) {
        const auto a = static_cast<unsigned char>(name[0]), b = static_cast<unsigned char>(name[1]);
        if ((a == 0xc2 || a == 0xc3) && (b & 0xc0) == 0x80)
            return ((a & 0x1f) << 6) | (b & 0x3f);
    }
    return -1;
}

DesktopKey characterKey(int c)
{
    if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0))
        return {};
    if ((c >= 'a' && c <= 'z') || (c >= 0xe0 && c <= 0xfe && c != 0xf7))
        c -= 0x20; // the capital, as the toolkit numbers letter keys
    const bool handset = (c >= '0' && c <= '9') || c == HandsetKey::Asterisk || c == HandsetKey::NumberSign ||
                         c == HandsetKey::Undo || c == HandsetKey::Redo;
    return {c, handset};
}

} // namespace

DesktopKey handsetKeyFromDesktop(std::string_view name, bool control, bool shift)
{
    if (control && (name == "z" || name == "Z"))
        return {shift ? HandsetKey::Redo : HandsetKey::Undo, true};
    if (control && (name == "y" || name == "Y"))
        return {HandsetKey::Redo, true};
    for (const NamedKey& k : NAMED)
        if (k.name == name)
            return {k.code, k.handsetKey};
    if (const int f = functionKey(name))
        return {f, false};
    if (const int c = latin1Character(name); c >= 0)
        return characterKey(c);
    return {};
}
