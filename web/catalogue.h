// The browser's dialog language: the same compiled catalogues as the desktop, handed over by the page.
#pragma once

// Installs the lookup over the catalogue the page passed (pelmora_use_catalogue); until then,
// and when it passed none or a broken one, the built-in texts stay.
void useBrowserTranslations();
