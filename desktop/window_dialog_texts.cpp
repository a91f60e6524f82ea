// The window dialog's key line and button labels, marked for the catalogues (po/POTFILES lists this file).
#include "desktop/window_dialog_texts.h"

#include "desktop/translations.h"
#include "shell/translate.h"

WindowDialogTexts windowDialogTexts()
{
    // TRANSLATORS: The window dialog's key line: Return answers OK, Escape Cancel, F2 ends the game.
    constexpr const char* keyLine = C_("window", "Return: OK    Esc: Cancel    F2: quit");
    // TRANSLATORS: A dialog's buttons (the window's and the page's).
    constexpr const char* ok = C_("button", "OK");
    constexpr const char* cancel = C_("button", "Cancel");
    return {desktopTranslation("window", keyLine), desktopTranslation("button", ok), desktopTranslation("button", cancel)};
}
