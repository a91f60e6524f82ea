// What a game's folder tells the rest of Pelmora about it: its name, menu entry, dialog and how it takes focus loss and the history keys.
#pragma once

#include "common/dialog_text.h"
#include "common/painter.h"

// What losing the keyboard does to a screen.
enum class FocusLoss {
    Nothing,
    Pause, // a running game is paused through its own select command
};

// Whether the screen keeps a move history and so takes the undo and redo keys; on every other
// screen they are keys without a command.
enum class HistoryKeys {
    Ignored,
    Taken,
};

// A game as its folder describes it (games/<folder>/game.h, namespace <folder>): the shell's table
// of screens and the menu's rows are made from these, in the order of the pelmora_game() lines.
struct GameDescription {
    const char* name;  // its screen's name: the folder's, one lower-case word
    const char* label; // the menu's entry (the name as the player reads it)
    // Its menu icon in the 50 x 50 frame whose top-left corner is (x, y), lit (the entry chosen) or white.
    void (*drawIcon)(Painter& painter, int x, int y, bool on);
    int labelIndent; // how far right of its frame's left edge the label starts (centred by eye)
    FocusLoss focusLoss;
    // What the asterisk key shows there: the game's own hint when `ownHint`, else the keys' help.
    // (A flag, not a null pointer: GCC's undefined-behaviour checks refuse an address compared at
    // compile time.)
    bool ownHint;
    DialogText hint;
    // The hint's text where the keys are on-screen ones (a touch screen), context "touch"; null
    // when it names no key a touch screen labels otherwise.
    const char* touchHint;
    HistoryKeys history;
};
