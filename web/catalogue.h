// The browser's dialog language: the same compiled catalogues as the desktop, handed over by the page.
#pragma once

#include "shell/translate.h"

// The lookup over the catalogue the page passed (pelmora_use_catalogue), for the shell; until
// then, and when it passed none or a broken one, the built-in texts stay.
TranslateFunction browserTranslation();
