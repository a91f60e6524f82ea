// The desktop's dialog language: gettext's catalogues, chosen by LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
#pragma once

// Finds the catalogue folder (the build tree's locale/ beside the program's folder, else the
// install prefix's share/locale), sets the message locale from the environment and installs the
// gettext lookup into the shell. `programPath` is argv[0] or null. Without catalogues, or with a
// missing or broken one, the built-in texts stay.
void useDesktopTranslations(const char* programPath);

// The folder that was chosen ("" when none was found), for messages and tests.
const char* translationFolder();
