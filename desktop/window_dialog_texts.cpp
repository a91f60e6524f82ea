// The window dialog's key line and button labels, marked for the catalogues (po/POTFILES lists this file).
#include "desktop/window_dialog_texts.h"

WindowDialogTexts windowDialogTexts(const TextCatalogue* catalogue)
{
    // TRANSLATORS: The window dialog's key line: Return answers OK, Escape Cancel, F2 ends the game.
    constexpr const char* keyLine = C_("window", "Return: OK    Esc: Cancel    F2: quit");
    // TRANSLATORS: A dialog's buttons (the window's and the page's).
    constexpr const char* ok = C_("button", "OK");
    constexpr const char* cancel = C_("button", "Cancel");
    const Translator translator(catalogue);
    return {translator.textIn("window", keyLine), translator.textIn("button", ok), translator.textIn("button", cancel)};
}
