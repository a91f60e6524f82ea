// The window dialog's key line and button labels, marked for the catalogues (po/POTFILES lists this file).
#include "desktop/window_dialog_texts.h"

WindowDialogTexts windowDialogTexts(const TextCatalogue* catalogue)
{
    // TRANSLATORS: The window dialog's key line: Return answers OK, Escape Cancel, F2 ends the game.
    constexpr const char* keyLine = C_("window", "Return: OK    Esc: Cancel    F2: quit");
    // TRANSLATORS: A dialog's buttons (the window's and the page's).
    constexpr const char* ok = C_("button", "OK");
    constexpr const char* cancel = C_("button", "Cancel");
    // Without a catalogue the dialogs show the built-in Simplified Chinese texts, and so does the
    // dialog's own frame.
    if (!catalogue)
        return {"回车:确定    Esc:取消    F2:退出", "确定", "取消"};
    const Translator translator(catalogue);
    return {translator.textIn("window", keyLine), translator.textIn("button", ok), translator.textIn("button", cancel)};
}
