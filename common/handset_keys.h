// The handset's key codes: the 16-bit toolkit codes its keypad reports, named once for every layer.
#pragma once

namespace HandsetKey {
constexpr int Up = 0x1013;
constexpr int Down = 0x1015;
constexpr int Left = 0x1012;
constexpr int Right = 0x1014;
constexpr int Return = 0x1004;   // joystick centre
constexpr int F9 = 0x1038;       // left soft key
constexpr int F3 = 0x1032;       // Backspace (delete) key
constexpr int Prior = 0x1016;    // Page Up
constexpr int Next = 0x1017;     // Page Down
constexpr int F11 = 0x103a;      // right soft key
constexpr int F2 = 0x1031;       // hang-up key
constexpr int Asterisk = 0x2a;
constexpr int NumberSign = 0x23;
constexpr int Digit0 = 0x30;
constexpr int Digit2 = 0x32;     // the keypad's up
constexpr int Digit4 = 0x34;     // left
constexpr int Digit5 = 0x35;     // select, as the joystick centre
constexpr int Digit6 = 0x36;     // right
constexpr int Digit8 = 0x38;     // down
// Keys of desktop keyboards only, taken by the screens that keep a move history (PBox) and
// without a command everywhere else. The window also gives them for Ctrl+Z, and for Ctrl+Y
// and Ctrl+Shift+Z.
constexpr int Undo = 0x55;       // the letter U
constexpr int Redo = 0x59;       // the letter Y
} // namespace HandsetKey
