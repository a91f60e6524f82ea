// The desktop's dialog language: the project's checked .mo reader over the catalogue gettext's settings choose.
#pragma once

#include <string>

// Finds the catalogue folder (the build tree's locale/ beside the program's folder, else the
// install prefix's share/locale), chooses the language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// (desktop/language_choice.h) and reads that catalogue with the checked reader. `programPath` is
// argv[0] or null; its file name starts the messages. False when there is nothing to translate
// with: no folder, the built-in texts chosen, or the catalogue unreadable or damaged (one line on
// stderr then, and every setting that is not a language name gets one too).
bool bindDesktopCatalogues(const char* programPath);

// Reads the catalogue of `language` ("de", "zh_TW") from `folder` with the checked reader, or goes
// back to the built-in texts when `language` is empty; false (one line on stderr, built-in texts)
// when it cannot be read or is damaged. `programName` starts the message. For tests and tools.
bool readDesktopCatalogue(const std::string& folder, const std::string& language, const std::string& programName);

// The translation of msgid (in context, or none when null) in the catalogue read, or msgid itself:
// the lookup a desktop host hands the shell once the catalogue is read.
const char* desktopTranslation(const char* context, const char* msgid);

// The folder that was chosen ("" when none was found), for messages and tests.
const char* translationFolder();
