// The key table: every handset key gives its command or action, level keys only when enabled, undo and redo only where taken; dialog answers.
#include <gtest/gtest.h>

#include "shell/keymap.h"

namespace {

// Checks the two key mappings as plain functions, without a Shell: mapKey for a screen and
// mapDialogKey for an open dialog. KeyTable runs each row under all four settings of the level-key
// and history flags, and the two expected commands of a row differ only for page up and page down.
// The codes for undo and redo depend on the history flag instead, so they have a test of their
// own. DialogKeyTable lists the answers a dialog takes from the same codes.
struct KeyCase {
    const char* name;
    int code;
    KeyAction action;
    Command whenLevelKeysOff;
    Command whenLevelKeysOn;
};

// Toolkit key codes of the handset keys; digit and symbol keys carry their ASCII codes.
const KeyCase KEY_TABLE[] = {
    {"joystick up", 0x1013, KeyAction::Dispatch, CMD_UP, CMD_UP},
    {"joystick down", 0x1015, KeyAction::Dispatch, CMD_DOWN, CMD_DOWN},
    {"joystick left", 0x1012, KeyAction::Dispatch, CMD_LEFT, CMD_LEFT},
    {"joystick right", 0x1014, KeyAction::Dispatch, CMD_RIGHT, CMD_RIGHT},
    {"joystick centre", 0x1004, KeyAction::Dispatch, CMD_SELECT, CMD_SELECT},
    {"digit 2", 50, KeyAction::Dispatch, CMD_UP, CMD_UP},
    {"digit 8", 56, KeyAction::Dispatch, CMD_DOWN, CMD_DOWN},
    {"digit 4", 52, KeyAction::Dispatch, CMD_LEFT, CMD_LEFT},
    {"digit 6", 54, KeyAction::Dispatch, CMD_RIGHT, CMD_RIGHT},
    {"digit 5", 53, KeyAction::Dispatch, CMD_SELECT, CMD_SELECT},
    {"left soft key", 0x1038, KeyAction::Dispatch, CMD_RESTART, CMD_RESTART},
    {"backspace", 0x1032, KeyAction::Dispatch, CMD_BACK, CMD_BACK},
    {"page up", 0x1016, KeyAction::Dispatch, CMD_NONE, CMD_LEVEL_UP},
    {"page down", 0x1017, KeyAction::Dispatch, CMD_NONE, CMD_LEVEL_DOWN},
    {"right soft key", 0x103a, KeyAction::BackToMenu, CMD_NONE, CMD_NONE},
    {"hang-up key", 0x1031, KeyAction::Quit, CMD_NONE, CMD_NONE},
    {"asterisk", 42, KeyAction::HelpDialog, CMD_NONE, CMD_NONE},
    {"number sign", 35, KeyAction::AboutDialog, CMD_NONE, CMD_NONE},
    {"digit 0", 48, KeyAction::TimeDialog, CMD_NONE, CMD_NONE},
    // Unmapped keys and odd codes all dispatch CMD_NONE.
    {"digit 1", 49, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"digit 3", 51, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"digit 7", 55, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"digit 9", 57, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"letter a", 'a', KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"letter Z", 'Z', KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"letter u", 'u', KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"escape", 0x1000, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"F1", 0x1030, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"F10", 0x1039, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"code 0", 0, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"code -1", -1, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"code 0xffff", 0xffff, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"code 0x7fffffff", 0x7fffffff, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
    {"up code with a high bit", 0x1013 | 0x10000, KeyAction::Dispatch, CMD_NONE, CMD_NONE},
};

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

// Rows whose action is not Dispatch expect CMD_NONE, so the command check also shows that a
// dialog, menu or quit key carries no game command.
TEST_P(KeyTable, GivesItsActionAndCommandWithLevelKeysOffAndOn)
{
    const KeyCase c = GetParam();
    // A screen that takes the history keys sees every other key exactly as any screen does.
    for (bool history : {false, true}) {
        // Page up, 0x1016, must give CMD_NONE here and CMD_LEVEL_UP in the second call, whatever
        // history is. The row for 'u' has to stay CMD_NONE even with history on: only the capital
        // code is undo.
        const KeyMeaning off = mapKey(c.code, false, history);
        EXPECT_EQ(off.action, c.action) << c.name;
        EXPECT_EQ(off.command, c.whenLevelKeysOff) << c.name;
        const KeyMeaning on = mapKey(c.code, true, history);
        EXPECT_EQ(on.action, c.action) << c.name;
        EXPECT_EQ(on.command, c.whenLevelKeysOn) << c.name;
    }
}

// The row 0x1013 | 0x10000 is 0x11013. It must not act as joystick up, so mapKey has to compare
// the whole code and not just its low 16 bits.
INSTANTIATE_TEST_SUITE_P(EveryKey, KeyTable, ::testing::ValuesIn(KEY_TABLE));

// Runs both codes through all four flag settings: the command has to follow the history flag
// alone, while the action stays Dispatch.
TEST(HistoryKeys, UndoAndRedoOnlyWhereTheScreenTakesThem)
{
    struct Case {
        int code;
        Command taken;
    };
    for (const Case c : {Case{'U', CMD_UNDO}, Case{'Y', CMD_REDO}}) {
        // Ties the letters to the named constants, so that the codes tested below are the ones the
        // rest of the shell uses under those names.
        ASSERT_EQ(c.code, c.taken == CMD_UNDO ? HandsetKey::Undo : HandsetKey::Redo);
        for (bool levelKeys : {false, true}) {
            const KeyMeaning elsewhere = mapKey(c.code, levelKeys, false);
            EXPECT_EQ(elsewhere.action, KeyAction::Dispatch);
            // The cast to char makes a failure print the letter U and not the number 85.
            EXPECT_EQ(elsewhere.command, CMD_NONE) << char(c.code) << " is a key without a command elsewhere";
            const KeyMeaning taken = mapKey(c.code, levelKeys, true);
            EXPECT_EQ(taken.action, KeyAction::Dispatch);
            EXPECT_EQ(taken.command, c.taken) << char(c.code);
        }
        // mapDialogKey takes no flags, so these keys are ignored in a dialog even over a screen
        // that accepts them.
        EXPECT_EQ(mapDialogKey(c.code), DialogKey::Ignore) << "a dialog ignores " << char(c.code);
    }
}

// One raw key code and the answer an open dialog has to make of it.
struct DialogKeyCase {
    const char* name;
    int code;
    DialogKey answer;
};

// The desktop's Enter and Space arrive as the joystick centre, Escape as the right soft key.
const DialogKeyCase DIALOG_KEYS[] = {
    {"joystick centre", 0x1004, DialogKey::Accept}, {"digit 5", 53, DialogKey::Accept},
    {"left soft key", 0x1038, DialogKey::Accept},   {"right soft key", 0x103a, DialogKey::Reject},
    {"hang-up key", 0x1031, DialogKey::HangUp},     {"joystick up", 0x1013, DialogKey::Ignore},
    {"backspace", 0x1032, DialogKey::Ignore},       {"asterisk", 42, DialogKey::Ignore},
    {"digit 0", 48, DialogKey::Ignore},             {"escape", 0x1000, DialogKey::Ignore},
    {"code 0", 0, DialogKey::Ignore},               {"code -1", -1, DialogKey::Ignore},
};

class DialogKeyTable : public ::testing::TestWithParam<DialogKeyCase> {};

// The same code can mean something else here than in mapKey: the left soft key restarts a game but
// accepts a dialog, the right one leads to the menu but rejects a dialog, and asterisk, which
// opens the help on a screen, is ignored.
TEST_P(DialogKeyTable, AcceptsRejectsHangsUpOrIgnores)
{
    EXPECT_EQ(mapDialogKey(GetParam().code), GetParam().answer) << GetParam().name;
}

// Joystick up, backspace, asterisk and digit 0 have a meaning on a screen, so their rows show that
// none of it reaches a dialog.
INSTANTIATE_TEST_SUITE_P(DialogKeys, DialogKeyTable, ::testing::ValuesIn(DIALOG_KEYS));

}  // namespace
