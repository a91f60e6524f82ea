// Qt 6 keys named for the desktop key table.
#include "platform/keys.h"

#include <Qt>

#include "script/desktop_keys.h"

namespace {

// Translates Qt key codes into handset codes by way of desktop key names. Keys without a printable
// character are looked up in a table, function keys are numbered, and Latin-1 keys become their
// own character. The handset functions pass that name and the modifiers to the desktop key table.
struct QtKeyName {
    int qtKey;
    const char* name;
};

constexpr QtKeyName QT_KEY_NAMES[] = {
    {Qt::Key_Up, "ArrowUp"},         {Qt::Key_Down, "ArrowDown"},     {Qt::Key_Left, "ArrowLeft"},
    {Qt::Key_Right, "ArrowRight"},   {Qt::Key_Return, "Enter"},       {Qt::Key_Enter, "Enter"},
    {Qt::Key_Escape, "Escape"},      {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Delete, "Delete"},
    {Qt::Key_PageUp, "PageUp"},      {Qt::Key_PageDown, "PageDown"},  {Qt::Key_Tab, "Tab"},
    {Qt::Key_Insert, "Insert"},      {Qt::Key_Pause, "Pause"},        {Qt::Key_Print, "PrintScreen"},
    {Qt::Key_Clear, "Clear"},        {Qt::Key_Home, "Home"},          {Qt::Key_End, "End"},
    {Qt::Key_Shift, "Shift"},        {Qt::Key_Control, "Control"},    {Qt::Key_Meta, "Meta"},
    {Qt::Key_Alt, "Alt"},            {Qt::Key_CapsLock, "CapsLock"},  {Qt::Key_NumLock, "NumLock"},
    {Qt::Key_ScrollLock, "ScrollLock"}, {Qt::Key_Menu, "ContextMenu"},
};

} // namespace

std::string desktopKeyNameOfQt(int qtKey)
{
    for (const QtKeyName& k : QT_KEY_NAMES)
        if (k.qtKey == qtKey)
            return k.name;
    // The function key codes are consecutive: Key_F9 is 8 above Key_F1, which gives "F9".
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return "F" + std::to_string(qtKey - Qt::Key_F1 + 1);
    // Printable keys are their Latin-1 character, in UTF-8.
    if (qtKey >= 0x20 && qtKey < 0x80)
        return std::string(1, char(qtKey));
    // Two-byte UTF-8: 0xc9 gives 0xc0 | 3 = 0xc3 and 0x80 | 9 = 0x89.
    if (qtKey >= 0xa0 && qtKey <= 0xff)
        return {char(0xc0 | (qtKey >> 6)), char(0x80 | (qtKey & 0x3f))};
    return {};
}

int handsetKeyFromQt(int qtKey)
{
    return handsetKeyFromQt(qtKey, false, false);
}

int handsetKeyFromQt(int qtKey, bool control, bool shift)
{
    const std::string name = desktopKeyNameOfQt(qtKey);
    // An unnamed key gives 0 without asking the table.
    return name.empty() ? 0 : handsetKeyFromDesktop(name, control, shift).code;
}
