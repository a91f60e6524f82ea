// The one key table: handset key codes to commands or actions, and to answers while a dialog shows.
#pragma once

#include "common/handset_keys.h"
#include "common/screen.h"

enum class KeyAction {
    Dispatch,   // pass `command` to the showing screen
    HelpDialog, // the showing screen's help text or hint; CMD_NONE follows when it closes
    AboutDialog,
    TimeDialog,
    BackToMenu, // right soft key: show the menu, repaint, then CMD_NONE to it
    Quit,       // hang-up key: nothing is dispatched
};

struct KeyMeaning {
    KeyAction action;
    Command command;
};

// `levelKeysEnabled`: Page Up / Page Down give the level commands (once the menu's gesture
// turned them on). `historyKeysTaken`: the showing screen keeps a move history, so the undo
// and redo keys give CMD_UNDO and CMD_REDO; elsewhere they are keys without a command.
KeyMeaning mapKey(int keyCode, bool levelKeysEnabled, bool historyKeysTaken);

// What a key does while a dialog shows; no key reaches a screen then.
enum class DialogKey {
    Accept, // joystick centre (the desktop's Return, Enter, Space), 5, left soft key: result 1
    Reject, // right soft key (the desktop's Escape): result 0
    HangUp, // closes the dialog with result 0, then ends the program
    Ignore, // every other key
};

DialogKey mapDialogKey(int keyCode);
