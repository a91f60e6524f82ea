// Every catalogue of po/LINGUAS, as the page and the dialogs read it: each dialog text translated,
// the time format taking the built-in arguments and used for every hour, each dialog fitting the page's
// box at 360x640, the key labels fitting their keys and named within their accessible names.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/mine/hint.h"
#include "games/pbox/hint.h"
#include "shell/dialogs.h"
#include "shell/mo_catalogue.h"
#include "shell/translate.h"
#include "tests/i18n/text_fit.h"

using namespace mine;
using namespace pbox;

namespace {

constexpr const char* TIME_FORMAT = "%2d时%2d分%2d秒 %s(%s)";
constexpr const char* BRANCH = "double hour";
constexpr const char* ANIMAL = "zodiac animal";
constexpr const char* PAGE = "page";
constexpr const char* BUTTON = "button";
// The keypad's smallest keys: 44 CSS px wide, 1 px border and 2 px padding on each side; the page
// makes a label smaller down to 11 px where it does not fit.
constexpr double KEY_WIDTH = 44 - 2 * (1 + 2), KEY_FONT = 11;
// The window's dialog: at most 480 px wide with 11 px margins; its key line (one line, not wrapped) at 13 px.
constexpr double WINDOW_LINE_WIDTH = 480 - 2 * 11, WINDOW_FONT = 13;

std::vector<std::string> listedLanguages()
{
    std::vector<std::string> languages;
    std::ifstream in(std::string(PELMORA_SOURCE_DIR) + "/po/LINGUAS");
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        languages.push_back(line.substr(first, line.find_last_not_of(" \t\r") - first + 1));
    }
    return languages;
}

const MoCatalogue* current = nullptr;

const char* lookUp(const char* context, const char* msgid)
{
    const char* found = current ? current->find(context, msgid) : nullptr;
    return found ? found : msgid;
}

class Catalogue : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        const std::string path = std::string(PELMORA_TEST_LOCALE_DIR) + "/" + GetParam() + "/LC_MESSAGES/pelmora.mo";
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(catalogue_.load(bytes.data(), bytes.size())) << "no valid catalogue at " << path;
        current = &catalogue_;
    }
    void TearDown() override { current = nullptr; }
    // The time dialog's text as the shell shows it with this catalogue.
    static std::string timeText(int hour, int minute, int second)
    {
        return timeDialog(LookupTranslator(lookUp), hour, minute, second).text;
    }
    // The translation, failing the test when there is none.
    std::string translated(const char* context, const char* msgid) const
    {
        const char* found = catalogue_.find(context, msgid);
        EXPECT_TRUE(found && *found) << GetParam() << " does not translate " << (context ? context : "") << " " << msgid;
        return found ? found : msgid;
    }
    // The translation, or empty when the catalogue does not have this text (one another host adds).
    std::string optional(const char* context, const char* msgid) const
    {
        const char* found = catalogue_.find(context, msgid);
        return found ? found : "";
    }
    MoCatalogue catalogue_;
};

struct Dialog {
    const char* title;
    const char* text;
};

TEST_P(Catalogue, TranslatesTheTimeWithTheBuiltInArgumentsAtEveryHour)
{
    const std::string format = translated(nullptr, TIME_FORMAT);
    ASSERT_TRUE(sameFormatArguments(TIME_FORMAT, format.c_str())) << GetParam() << " time format: " << format;
    for (int hour = 0; hour < 24; ++hour) {
        const int i = doubleHourIndex(hour);
        const std::string branch = translated(BRANCH, earthlyBranch(i));
        const std::string animal = translated(ANIMAL, zodiacAnimal(i));
        char expected[200];
        std::snprintf(expected, sizeof expected, format.c_str(), hour, 59, 59, branch.c_str(), animal.c_str());
        EXPECT_EQ(timeText(hour, 59, 59), expected) << GetParam() << " at " << hour << ":59:59";
    }
}

TEST_P(Catalogue, FitsEveryDialogInThePagesBoxAt360x640)
{
    // The page's own button labels where the catalogue has them.
    std::string ok = optional(BUTTON, "OK"), cancel = optional(BUTTON, "Cancel");
    if (ok.empty())
        ok = "OK";
    if (cancel.empty())
        cancel = "Cancel";
    std::vector<Dialog> dialogs = {{KEY_HELP_DIALOG.title, KEY_HELP_DIALOG.text},
                                   {PBOX_HINT_DIALOG.title, PBOX_HINT_DIALOG.text},
                                   {MINE_HINT_DIALOG.title, MINE_HINT_DIALOG.text},
                                   {ABOUT_DIALOG.title, ABOUT_DIALOG.text}};
    for (const Dialog& d : dialogs) {
        const std::string title = translated(nullptr, d.title), text = translated(nullptr, d.text);
        EXPECT_GT(largestFittingFont(title, text, ok, cancel), 0)
            << GetParam() << " dialog does not fit: " << title << " | " << text;
    }
    // The time dialog at every hour, so with every double hour's names.
    const std::string timeTitle = translated(nullptr, TIME_DIALOG_TITLE);
    for (int hour = 0; hour < 24; ++hour) {
        const std::string text = timeText(hour, 59, 59);
        EXPECT_GT(largestFittingFont(timeTitle, text, ok, cancel), 0) << GetParam() << " time dialog does not fit: " << text;
    }
}

// A key's label and the accessible name that must contain it.
struct Key {
    const char* label;
    const char* name;
};
constexpr Key SMALL_KEYS[] = {{"New", "New, left soft key"}, {"Menu", "Menu, right soft key"},
                              {"End", "End, hang-up key"},   {"Del", "Del, backspace key"},
                              {"Lv+", "Lv+, next level (Page Up)"}, {"Lv-", "Lv-, previous level (Page Down)"},
                              {"More", "More keys"}};
constexpr Key WIDE_KEYS[] = {{"Share", "Share, a link to this game"}};

TEST_P(Catalogue, FitsTheKeyLabelsInTheirKeysAndNamesThem)
{
    for (const Key& key : SMALL_KEYS) {
        const std::string label = optional(PAGE, key.label), name = optional(PAGE, key.name);
        if (label.empty())
            continue;
        EXPECT_LE(textWidthEm(label) * KEY_FONT, KEY_WIDTH) << GetParam() << " key label too wide: " << label;
        EXPECT_NE(name.find(label), std::string::npos) << GetParam() << " key name " << name << " lacks " << label;
    }
    for (const Key& key : WIDE_KEYS) {
        const std::string label = optional(PAGE, key.label), name = optional(PAGE, key.name);
        if (!label.empty()) {
            EXPECT_NE(name.find(label), std::string::npos) << GetParam() << " key name " << name << " lacks " << label;
        }
    }
    // The touch screen's playback hint names the right soft key as it is labelled.
    const std::string menu = optional(PAGE, "Menu");
    for (const char* hint : {"Playing a shared game: the centre key pauses, Right skips 10 s, Menu stops",
                             "Paused: the centre key goes on, Right skips 10 s, Menu stops"}) {
        const std::string text = optional(PAGE, hint);
        if (!menu.empty() && !text.empty()) {
            EXPECT_NE(text.find(menu), std::string::npos) << GetParam() << " hint " << text << " lacks " << menu;
        }
    }
}

TEST_P(Catalogue, FitsTheWindowsKeyLineOnOneLine)
{
    const std::string line = optional("window", "Return: OK    Esc: Cancel    F2: quit");
    if (!line.empty()) {
        EXPECT_LE(textWidthEm(line) * WINDOW_FONT, WINDOW_LINE_WIDTH) << GetParam() << " key line: " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, ::testing::ValuesIn(listedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The estimate itself: known wrapping of Latin, CJK and over-long words.
TEST(TextFit, WrapsAsABrowserWould)
{
    struct Case {
        const char* text;
        double widthPx;
        int lines;
    };
    const Case cases[] = {
        {"", 100, 1},
        {"one\ntwo\n", 100, 3},
        {"aaaa aaaa", 10 * 4 * 0.6 + 0.1, 2},           // each word alone on a line at 10 px
        {"aaaa aaaa", 10 * (8 * 0.6 + 0.3) + 0.1, 1},   // both words and the space
        {"帮助信息", 10 * 2 + 0.1, 2},                  // wide characters break anywhere
        {"aaaaaaaaaa", 10 * 5 * 0.6 + 0.1, 2},          // a word longer than the line breaks inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(wrappedLines(c.text, c.widthPx, 10), c.lines) << c.text;
    EXPECT_DOUBLE_EQ(textWidthEm("键a "), 1.0 + 0.6 + 0.3);
    EXPECT_EQ(largestFittingFont("T", std::string(4000, 'a'), "OK", "Cancel"), 0) << "a text far too long fits at no size";
    EXPECT_EQ(largestFittingFont("T", "short", "OK", "Cancel"), PageDialogBox::LARGEST_FONT);
    EXPECT_EQ(largestFittingFont("T", "short", std::string(40, 'a'), "Cancel"), 0) << "buttons wider than the box";
}

} // namespace
