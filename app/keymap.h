// The one key table: handset key codes to commands or actions.
#pragma once

#include "common/handset_keys.h"
#include "common/screen.h"

enum class KeyAction {
    Dispatch,   // pass `command` to the showing screen
    HelpDialog, // help text or the game's hint, then CMD_NONE
    AboutDialog,
    TimeDialog,
    BackToMenu, // right soft key: show the menu, repaint, then CMD_NONE to it
    Quit,       // hang-up key: nothing is dispatched
};

struct KeyMeaning {
    KeyAction action;
    Command command;
};

KeyMeaning mapKey(int keyCode, bool levelKeysEnabled);
