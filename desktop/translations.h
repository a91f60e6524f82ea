// The desktop's dialog language: gettext's catalogues, chosen by LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
#pragma once

// Finds the catalogue folder (the build tree's locale/ beside the program's folder, else the
// install prefix's share/locale), sets the message locale from the environment and binds the
// catalogues. `programPath` is argv[0] or null. False when no folder was found: the built-in
// texts stay (as they do with a missing or broken catalogue).
bool bindDesktopCatalogues(const char* programPath);

// gettext's translation of msgid (in context, or none when null), or msgid itself: the lookup a
// desktop host installs into the shell (setTranslator) once the catalogues are bound.
const char* desktopTranslation(const char* context, const char* msgid);

// The folder that was chosen ("" when none was found), for messages and tests.
const char* translationFolder();
