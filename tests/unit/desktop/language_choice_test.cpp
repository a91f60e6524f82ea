// The catalogue the desktop reads for a table of locale settings, as gettext would choose, with English for the rest.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "desktop/language_choice.h"

namespace {

struct Case {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* wanted;                // the catalogue, "" for the built-in texts
    std::vector<std::string> ignored;  // settings reported as not language names
};

void expectChoice(const std::vector<Case>& cases, const std::set<std::string>& catalogues)
{
    const auto has = [&catalogues](const std::string& name) { return catalogues.count(name) != 0; };
    for (const Case& c : cases) {
        const LanguageChoice choice = chooseCatalogue({c.language, c.lcAll, c.lcMessages, c.lang}, has);
        const std::string settings = std::string("LANGUAGE=") + (c.language ? c.language : "-") + " LC_ALL=" +
                                     (c.lcAll ? c.lcAll : "-") + " LC_MESSAGES=" + (c.lcMessages ? c.lcMessages : "-") +
                                     " LANG=" + (c.lang ? c.lang : "-");
        EXPECT_EQ(choice.catalogue, c.wanted) << settings;
        EXPECT_EQ(choice.ignored, c.ignored) << settings;
    }
}

} // namespace

TEST(LanguageChoice, FollowsGettextsOrderAndFallsBackToEnglish)
{
    const std::set<std::string> catalogues = {"en", "de", "fr", "es", "sr@latin", "pt_BR"};
    expectChoice({
        // The built-in texts: the C and POSIX locales (LANGUAGE ignored under C itself), nothing set.
        {nullptr, nullptr, nullptr, nullptr, "", {}},
        {"de", nullptr, nullptr, nullptr, "", {}},
        {"de", "C", nullptr, "fr_FR.UTF-8", "", {}},
        {"de", "POSIX", nullptr, nullptr, "", {}},
        {nullptr, nullptr, nullptr, "C.UTF-8", "", {}},
        {"is", nullptr, nullptr, "C.UTF-8", "", {}},
        // Under C.UTF-8 LANGUAGE counts, as it does for gettext.
        {"de", nullptr, nullptr, "C.UTF-8", "de", {}},
        // LC_ALL before LC_MESSAGES before LANG; LANGUAGE before all of them; empty means unset.
        {nullptr, "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "es", {}},
        {nullptr, "", "fr_FR.UTF-8", "de_DE.UTF-8", "fr", {}},
        {nullptr, nullptr, nullptr, "de_AT.UTF-8", "de", {}},
        {"fr:de", nullptr, nullptr, "de_DE.UTF-8", "fr", {}},
        {"", nullptr, nullptr, "de_DE.UTF-8", "de", {}},
        {"is:es", nullptr, nullptr, "de_DE.UTF-8", "es", {}},
        {"C:de", nullptr, nullptr, "fr_FR.UTF-8", "", {}},
        // The most specific form first.
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR", {}},
        {nullptr, nullptr, nullptr, "pt_PT.UTF-8", "en", {}},
        {nullptr, nullptr, nullptr, "sr_RS.UTF-8@latin", "sr@latin", {}},
        // A language without a catalogue reads English.
        {nullptr, nullptr, nullptr, "is_IS.UTF-8", "en", {}},
        {"is:ga", nullptr, nullptr, "de_DE.UTF-8", "en", {}},
        {nullptr, nullptr, "it_IT", nullptr, "en", {}},
        // Entries that are not language names are ignored; with none left, the locale decides.
        {"../../x", nullptr, nullptr, "C.UTF-8", "", {"../../x"}},
        {"../../x", nullptr, nullptr, "de_DE.UTF-8", "de", {"../../x"}},
        {"/tmp/x:fr", nullptr, nullptr, "de_DE.UTF-8", "fr", {"/tmp/x"}},
        {"de/../fr:de..x:es", nullptr, nullptr, "de_DE.UTF-8", "es", {"de/../fr", "de..x"}},
        {nullptr, nullptr, nullptr, "../../../tmp/x", "", {"../../../tmp/x"}},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8/../../x", "", {"de_DE.UTF-8/../../x"}},
    }, catalogues);
}

TEST(LanguageChoice, ChineseKeepsTheBuiltInSimplifiedTextsAndReadsTraditionalWhereThereIsOne)
{
    const std::vector<Case> simplified = {
        {nullptr, nullptr, nullptr, "zh_CN.UTF-8", "", {}},
        {nullptr, nullptr, nullptr, "zh_SG.UTF-8", "", {}},
        {nullptr, nullptr, nullptr, "zh", "", {}},
        {"zh_CN:de", nullptr, nullptr, "de_DE.UTF-8", "", {}},
        {"de:zh_CN", nullptr, nullptr, "zh_CN.UTF-8", "de", {}},
    };
    expectChoice(simplified, {"en", "de"});
    expectChoice(simplified, {"en", "de", "zh_TW"});
    // zh_TW, zh_HK and zh_MO: the Traditional catalogue, else the built-in texts (never English).
    expectChoice({
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", "zh_TW", {}},
        {nullptr, nullptr, nullptr, "zh_HK.UTF-8", "zh_TW", {}},
        {nullptr, nullptr, nullptr, "zh_MO.UTF-8", "zh_TW", {}},
        {"zh_HK:de", nullptr, nullptr, "de_DE.UTF-8", "zh_TW", {}},
    }, {"en", "de", "zh_TW"});
    expectChoice({
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", "", {}},
        {nullptr, nullptr, nullptr, "zh_HK.UTF-8", "", {}},
    }, {"en", "de"});
}

TEST(LanguageChoice, PlainLanguageNames)
{
    for (const char* name : {"de", "de_DE", "de_DE.UTF-8", "sr@latin", "sr_RS.UTF-8@latin", "es_419", "ast", "zh_TW.Big5"})
        EXPECT_TRUE(isPlainLanguageName(name)) << name;
    for (const char* name : {"", "d", "deut", "../../x", "de/../fr", "de..x", "de_DE..UTF-8", "de_", "de_DE.", "de@",
                             "de_D", "de_DE.UTF-8/x", "de DE", "de\n", "C", "./de"})
        EXPECT_FALSE(isPlainLanguageName(name)) << name;
}

// The page's choice from a browser's tags: the table both the desktop's build and the page run.
TEST(LanguageChoice, ReadsABrowsersTagsByTheSameRules)
{
    std::set<std::string> catalogues;
    std::ifstream linguas(std::string(PELMORA_SOURCE_DIR) + "/po/LINGUAS");
    for (std::string line; std::getline(linguas, line);)
        if (!line.empty() && line[0] != '#')
            catalogues.insert(line);
    ASSERT_TRUE(catalogues.count("zh_TW") && catalogues.count("en"));
    const auto has = [&catalogues](const std::string& name) { return catalogues.count(name) != 0; };
    std::ifstream cases(std::string(PELMORA_SOURCE_DIR) + "/tests/i18n/browser_languages.txt");
    ASSERT_TRUE(cases.is_open());
    for (std::string line; std::getline(cases, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string tagList = line.substr(0, line.find('|')), wanted = line.substr(line.find('|') + 1);
        std::vector<std::string> tags;
        for (std::size_t begin = 0; begin <= tagList.size();) {
            const std::size_t end = std::min(tagList.find(',', begin), tagList.size());
            if (end > begin)
                tags.push_back(tagList.substr(begin, end - begin));
            begin = end + 1;
        }
        EXPECT_EQ(chooseBrowserCatalogue(tags, has).catalogue, wanted == "-" ? "" : wanted) << line;
    }
}
