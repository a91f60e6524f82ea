// The window dialog's own texts (its key line and its buttons) in the language of the dialogs.
#pragma once

struct WindowDialogTexts {
    const char* keyLine; // "Return: OK    Esc: Cancel    F2: quit"
    const char* ok;
    const char* cancel;
};

// Through the desktop's catalogue (desktop/translations.h); the English built-in texts when none was read.
WindowDialogTexts windowDialogTexts();
