// Qt 6 key codes to the names of the one desktop key table (script/desktop_keys.h), and so to handset codes.
#pragma once

#include <string>

// The desktop key name (as KeyboardEvent.key spells it: "ArrowUp", "Escape", "F9", " ", "A")
// of a Qt 6 key (Qt::Key value); empty for a key the table does not name.
std::string desktopKeyNameOfQt(int qtKey);

// The handset code of a Qt 6 key, through the desktop key table: Escape is the right soft key,
// Backspace and Delete the handset's Backspace key, Space and keypad Enter the joystick centre.
// Keys the table does not know give 0.
int handsetKeyFromQt(int qtKey);

// The same with the toolkit's modifiers, by the table's Ctrl rule: Ctrl+Z is the undo key,
// Ctrl+Y and Ctrl+Shift+Z the redo key, every other key as without Ctrl.
int handsetKeyFromQt(int qtKey, bool control, bool shift);
