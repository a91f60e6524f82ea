// The one table of desktop keys: a key's name (as KeyboardEvent.key spells it) to the handset code every host gives the shell.
#pragma once

#include <string_view>

// What a desktop key gives: the handset code handed to the shell (0: nothing is handed), and
// whether it is one of the handset's own keys (arrows, soft keys, digits, * and #, the undo and
// redo keys...), which a host takes for itself (a page keeps such keys from the browser). Other
// keys are still handed to the shell, which has no meaning for them, as the window always did.
// No key's name is longer (the longest real ones, such as "MediaTrackPrevious", are under 24
// bytes): a host ignores a longer name, whatever sent it, before it costs any memory.
constexpr int DESKTOP_KEY_NAME_MAX_BYTES = 32;

struct DesktopKey {
    int code = 0;
    bool handsetKey = false;
};

// The key named `name` (KeyboardEvent.key: "ArrowUp", "Enter", " ", "Escape", "Backspace",
// "Delete", "PageUp", "F9", "Home", "a", "*", ...), pressed with Ctrl and Shift as given.
// The desktop extras: Escape is the right soft key (F11), Backspace and Delete the handset's
// Backspace key (F3), Space and Enter the joystick centre. The Ctrl rule, the same for every
// host: Ctrl+Z is the undo key, Ctrl+Y and Ctrl+Shift+Z the redo key, and Ctrl with any other
// key gives that key as without Ctrl. Letters give their capital's code, other characters of
// Latin-1 theirs (a capital for a small letter), as the window's toolkit numbers them.
DesktopKey handsetKeyFromDesktop(std::string_view name, bool control = false, bool shift = false);
