// The desktop's dialog language: the project's checked .mo reader over the catalogue gettext's settings choose.
#pragma once

#include <string>

#include "shell/mo_catalogue.h"
#include "shell/translate.h"

// One program's catalogue: made by the program (the window, pelmora-replay), handed to its shell.
class DesktopCatalogue {
public:
    // Finds the catalogue folder (the build tree's locale/ beside the program's folder, else the
    // install prefix's share/locale), chooses the language from LANGUAGE, LC_ALL, LC_MESSAGES and
    // LANG (desktop/language_choice.h) and reads that catalogue with the checked reader.
    // `programPath` is argv[0] or null; its file name starts the messages. False when there is
    // nothing to translate with: no folder, the built-in texts chosen, or the catalogue unreadable
    // or damaged (one line on stderr then, and one line for settings that are not language names).
    bool bind(const char* programPath);
    // Reads the catalogue of `language` ("de", "zh_TW") from `folder` with the checked reader, or
    // goes back to the built-in texts when `language` is empty; false (one line on stderr,
    // built-in texts) when it cannot be read or is damaged. `programName` starts the message.
    bool read(const std::string& folder, const std::string& language, const std::string& programName);
    // The translations read, for the shell (and the window's dialog); null while none are.
    const TextCatalogue* texts() const { return loaded_ ? &catalogue_ : nullptr; }
    // The folder that was chosen ("" when none was found), for messages and tests.
    const std::string& folder() const { return folder_; }

private:
    MoCatalogue catalogue_;
    std::string folder_;
    bool loaded_ = false;
};
