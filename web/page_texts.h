// The page's own texts (its keys, buttons and messages), marked for the catalogues beside their built-in Chinese.
#pragma once

#include <string>

#include "shell/translate.h"

// Every page text as one JSON object {name: text}: through `translator`, or the built-in Chinese
// when `chinese` is set (the page's language is Chinese without a catalogue).
std::string pageTextsJson(const Translator& translator, bool chinese);
