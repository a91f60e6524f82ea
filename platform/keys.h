// Qt 6 key codes to the handset's 16-bit key codes.
#pragma once

// The handset code of a Qt 6 key (Qt::Key value), with the desktop extras:
// Escape is the right soft key, Backspace and Delete the handset's Backspace key,
// Space and keypad Enter the joystick centre. Keys the handset does not have give 0.
int handsetKeyFromQt(int qtKey);

// The handset code of a key pressed with the toolkit's modifiers: Ctrl+Z is the undo key,
// Ctrl+Y and Ctrl+Shift+Z the redo key; every other key as handsetKeyFromQt gives it.
int handsetKeyFromQt(int qtKey, bool control, bool shift);
