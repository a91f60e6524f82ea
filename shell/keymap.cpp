// The key table: handset key codes to commands, dialogs, the menu and quit, and to dialog answers.
#include "shell/keymap.h"

// Two switches turn a handset key code into a plain value and keep no state, so the caller picks
// the table: mapKey while a screen has the keys, mapDialogKey while a dialog shows. One code can
// differ between them: F9 restarts in the first and accepts in the second. A key that is unknown
// or switched off by a flag still gives Dispatch, with CMD_NONE.
KeyMeaning mapKey(int code, bool levelKeysEnabled, bool historyKeysTaken)
{
    using namespace HandsetKey;
    switch (code) {
    case Up:
    case Digit2: return {KeyAction::Dispatch, CMD_UP};
    case Down:
    case Digit8: return {KeyAction::Dispatch, CMD_DOWN};
    case Left:
    case Digit4: return {KeyAction::Dispatch, CMD_LEFT};
    case Right:
    case Digit6: return {KeyAction::Dispatch, CMD_RIGHT};
    case Return:
    case Digit5: return {KeyAction::Dispatch, CMD_SELECT};
    case F9: return {KeyAction::Dispatch, CMD_RESTART};
    case F3: return {KeyAction::Dispatch, CMD_BACK};
    case Prior: return {KeyAction::Dispatch, levelKeysEnabled ? CMD_LEVEL_UP : CMD_NONE};
    case Next: return {KeyAction::Dispatch, levelKeysEnabled ? CMD_LEVEL_DOWN : CMD_NONE};
    case Undo: return {KeyAction::Dispatch, historyKeysTaken ? CMD_UNDO : CMD_NONE};
    case Redo: return {KeyAction::Dispatch, historyKeysTaken ? CMD_REDO : CMD_NONE};
    case F11: return {KeyAction::BackToMenu, CMD_NONE};
    case F2: return {KeyAction::Quit, CMD_NONE};
    case Asterisk: return {KeyAction::HelpDialog, CMD_NONE};
    case NumberSign: return {KeyAction::AboutDialog, CMD_NONE};
    case Digit0: return {KeyAction::TimeDialog, CMD_NONE};
    default: return {KeyAction::Dispatch, CMD_NONE};
    }
}

DialogKey mapDialogKey(int code)
{
    using namespace HandsetKey;
    // The keys that open dialogs fall to Ignore, so one dialog cannot open another.
    switch (code) {
    case Return:
    case Digit5:
    case F9: return DialogKey::Accept;
    case F11: return DialogKey::Reject;
    case F2: return DialogKey::HangUp;
    default: return DialogKey::Ignore;
    }
}
