// The window dialog's own texts (its key line and its buttons) in the language of the dialogs.
#pragma once

#include "shell/translate.h"

struct WindowDialogTexts {
    const char* keyLine; // "Return: OK    Esc: Cancel    F2: quit"
    const char* ok;
    const char* cancel;
};

// Through the program's catalogue; without one, in the built-in dialogs' Simplified Chinese.
WindowDialogTexts windowDialogTexts(const TextCatalogue* catalogue);
