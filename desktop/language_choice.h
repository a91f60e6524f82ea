// Which dialog catalogue is read: the desktop's from the locale settings as gettext reads them, the page's from the browser's language tags by the same rules.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The environment variables that choose the language (null or empty: unset).
struct LocaleSettings {
    const char* language = nullptr;   // LANGUAGE: a colon-separated list, most wanted first
    const char* lcAll = nullptr;      // LC_ALL
    const char* lcMessages = nullptr; // LC_MESSAGES
    const char* lang = nullptr;       // LANG
};

// The pieces of `text` between each `separator`, empty ones too ("a::b": a, "", b; "": one empty
// piece): LANGUAGE's entries, a tag's subtags, the page's lists.
std::vector<std::string> splitAt(std::string_view text, char separator);

// The settings of this process.
LocaleSettings processLocaleSettings();

// True for a plain language name: ll or lll, optionally _CC, .codeset and @modifier, letters,
// digits, '-' and '_' only (so never '/' or "..").
bool isPlainLanguageName(const std::string& name);

struct LanguageChoice {
    std::string catalogue;            // the catalogue's language folder ("de", "zh_TW"), or "" for the built-in texts
    std::vector<std::string> ignored; // settings that were not language names, for a message
};

// The catalogue to read. The message locale is LC_ALL, else LC_MESSAGES, else LANG; under the C
// and POSIX locales the built-in texts stay and LANGUAGE is ignored, as gettext does. Otherwise
// LANGUAGE's entries (or the locale alone) are tried in order, each from the most specific form
// down (ll_CC@mod, ll@mod, ll_CC, ll); a C or POSIX entry, or Chinese without a Traditional
// catalogue (zh, zh_CN, zh_SG), gives the built-in texts (they are Simplified Chinese); zh_HK and
// zh_MO read zh_TW. A locale without any catalogue reads English ("en") when that exists.
// `hasCatalogue(name)` says whether the catalogue of a language folder exists.
LanguageChoice chooseCatalogue(const LocaleSettings& settings, const std::function<bool(const std::string&)>& hasCatalogue);

// The same choice for a browser's language tags (BCP 47, most wanted first: "pt-BR", "zh-Hant",
// "de"): each tag read as the locale name it stands for (pt_BR; Chinese in the Traditional script
// as zh_TW, in the Simplified one as zh) and tried as a LANGUAGE entry is; English when none has
// a catalogue. Tags that are no language's are skipped (and listed in `ignored`).
LanguageChoice chooseBrowserCatalogue(const std::vector<std::string>& tags,
                                      const std::function<bool(const std::string&)>& hasCatalogue);
