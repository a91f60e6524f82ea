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

std::vector<std::string> split(const std::string& list)
{
    std::vector<std::string> entries;
    std::size_t begin = 0;
    while (begin <= list.size()) {
        const auto end = std::min(list.find(':', begin), list.size());
        entries.push_back(list.substr(begin, end - begin));
        begin = end + 1;
    }
    return entries;
}

} // namespace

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
        for (const std::string& entry : split(settings.language)) {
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
    for (const std::string& entry : entries) {
        if (isCLocale(entry))
            return choice;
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
                return choice;
            }
        }
        // The built-in texts are the Simplified Chinese ones.
        if (parts.language == "zh")
            return choice;
    }
    if (!isCLocale(locale) && hasCatalogue("en"))
        choice.catalogue = "en";
    return choice;
}
