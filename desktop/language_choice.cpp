// The language choice of gettext (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) over the catalogues that exist.
#include "desktop/language_choice.h"

#include <cstdlib>
#include <cstring>

namespace {

bool isSet(const char* value)
{
    return value && *value;
}

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A locale name's parts: ll[_CC][.codeset][@modifier].
struct LocaleName {
    std::string language, territory, modifier;
};

LocaleName partsOf(const std::string& name)
{
    LocaleName parts;
    const auto at = name.find('@');
    if (at != std::string::npos)
        parts.modifier = name.substr(at + 1);
    const std::string rest = name.substr(0, std::min(name.find('.'), at));
    const auto underscore = rest.find('_');
    parts.language = rest.substr(0, underscore);
    if (underscore != std::string::npos)
        parts.territory = rest.substr(underscore + 1);
    return parts;
}

// "C", "POSIX", "C.UTF-8", "C.utf8", "POSIX@x": the locales whose texts are the built-in ones.
bool isCLocale(const std::string& name)
{
    const std::string base = name.substr(0, name.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

// Tries the entries in order, each from its most specific form down; true once one decided the
// choice (a catalogue found, or the built-in texts for a C entry or Chinese).
bool chooseAmong(const std::vector<std::string>& entries, const std::function<bool(const std::string&)>& hasCatalogue,
                 LanguageChoice& choice)
{
    for (const std::string& entry : entries) {
        if (isCLocale(entry))
            return true;
        const LocaleName parts = partsOf(entry);
        std::vector<std::string> forms;
        const std::string modifier = parts.modifier.empty() ? "" : "@" + parts.modifier;
        const std::string territory = parts.territory.empty() ? "" : "_" + parts.territory;
        if (!modifier.empty() && !territory.empty())
            forms.push_back(parts.language + territory + modifier);
        if (!modifier.empty())
            forms.push_back(parts.language + modifier);
        if (!territory.empty())
            forms.push_back(parts.language + territory);
        if (parts.language == "zh" && (parts.territory == "HK" || parts.territory == "MO"))
            forms.push_back("zh_TW");
        forms.push_back(parts.language);
        for (const std::string& form : forms) {
            if (hasCatalogue(form)) {
                choice.catalogue = form;
                return true;
            }
        }
        // The built-in texts are the Simplified Chinese ones.
        if (parts.language == "zh")
            return true;
    }
    return false;
}

} // namespace

std::vector<std::string> splitAt(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const auto end = std::min(text.find(separator, begin), text.size());
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

LocaleSettings processLocaleSettings()
{
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

bool isPlainLanguageName(const std::string& name)
{
    // ll or lll
    std::size_t i = 0;
    while (i < name.size() && isLetter(name[i]))
        ++i;
    if (i < 2 || i > 3)
        return false;
    // _CC (letters or digits: de_DE, es_419)
    if (i < name.size() && name[i] == '_') {
        const std::size_t begin = ++i;
        while (i < name.size() && isNameCharacter(name[i]) && name[i] != '_' && name[i] != '-')
            ++i;
        if (i - begin < 2 || i - begin > 3)
            return false;
    }
    // .codeset, then @modifier
    for (const char mark : {'.', '@'}) {
        if (i < name.size() && name[i] == mark) {
            const std::size_t begin = ++i;
            while (i < name.size() && isNameCharacter(name[i]))
                ++i;
            if (i == begin || i - begin > 32)
                return false;
        }
    }
    return i == name.size();
}

LanguageChoice chooseCatalogue(const LocaleSettings& settings, const std::function<bool(const std::string&)>& hasCatalogue)
{
    LanguageChoice choice;
    std::string locale = "C";
    for (const char* value : {settings.lcAll, settings.lcMessages, settings.lang}) {
        if (isSet(value)) {
            locale = value;
            break;
        }
    }
    if (!isCLocale(locale) && !isPlainLanguageName(locale)) {
        // A locale the C library would not set (a path, say): the program runs in the C locale.
        choice.ignored.push_back(locale);
        return choice;
    }
    // gettext ignores LANGUAGE under the C locale itself (not under C.UTF-8).
    if (locale == "C" || locale == "POSIX")
        return choice;
    std::vector<std::string> entries;
    if (isSet(settings.language)) {
        for (const std::string& entry : splitAt(settings.language, ':')) {
            if (entry.empty())
                continue;
            if (isCLocale(entry) || isPlainLanguageName(entry))
                entries.push_back(entry);
            else
                choice.ignored.push_back(entry);
        }
    }
    if (entries.empty())
        entries.push_back(locale);
    if (chooseAmong(entries, hasCatalogue, choice))
        return choice;
    if (!isCLocale(locale) && hasCatalogue("en"))
        choice.catalogue = "en";
    return choice;
}

namespace {

// The locale name a browser's tag stands for: "pt-BR" pt_BR, "zh-Hant-HK" zh_TW, "zh-Hans" zh,
// "en" en; "" for a tag that names no language.
std::string localeNameOfTag(std::string tag)
{
    for (char& c : tag)
        c = c == '_' ? '-' : c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    const std::vector<std::string> parts = splitAt(tag, '-');
    const auto letters = [](const std::string& part, std::size_t low, std::size_t high) {
        if (part.size() < low || part.size() > high)
            return false;
        for (char c : part)
            if (!isLetter(c))
                return false;
        return true;
    };
    if (parts.empty() || !letters(parts[0], 2, 3))
        return {};
    const std::string& language = parts[0];
    std::string script, region;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (script.empty() && region.empty() && letters(part, 4, 4))
            script = part;
        else if (region.empty() && letters(part, 2, 2))
            region = std::string{char(part[0] - 'a' + 'A'), char(part[1] - 'a' + 'A')};
    }
    if (language == "zh" && script == "hant")
        return "zh_TW";
    if (language == "zh" && script == "hans")
        return "zh";
    return region.empty() ? language : language + "_" + region;
}

} // namespace

LanguageChoice chooseBrowserCatalogue(const std::vector<std::string>& tags,
                                      const std::function<bool(const std::string&)>& hasCatalogue)
{
    LanguageChoice choice;
    std::vector<std::string> entries;
    for (const std::string& tag : tags) {
        const std::string name = tag.size() <= 64 ? localeNameOfTag(tag) : std::string();
        if (name.empty() || !isPlainLanguageName(name))
            choice.ignored.push_back(tag);
        else
            entries.push_back(name);
    }
    if (chooseAmong(entries, hasCatalogue, choice))
        return choice;
    if (hasCatalogue("en"))
        choice.catalogue = "en";
    return choice;
}
