// Dialog titles and texts per screen, the About layout, the double hours and the time text.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "shell/dialogs.h"
#include "shell/keymap.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace {

// Compares dialog titles and texts with literals at two levels: taken directly from the screen
// table, ABOUT_DIALOG and timeDialog, and then through a Shell driven by key presses. For the
// shell tests RecordingHost plays the platform: it stores what openDialog and writeOutput receive
// and supplies the clock. The result line is expected once a dialog has been closed, so those
// tests press a key, close the dialog and only then look at the host. Both levels use the same
// expected help strings, so a change of wording shows up in both.
const std::string HELP_TITLE = "帮助信息";
const std::string HELP_TEXT =
    "摇杆及2,4,5,6,8控制上下左右确认/暂停\n左软键:重新开始\n右软键:主菜单\n*:本帮助信息 0:查看时间 #:关于 挂机键:退出";
const std::string HINT_TITLE = "提示";
const std::string PBOX_HINT = "退格键(删除键):重玩本关\nU/Ctrl+Z:撤销 Y/Ctrl+Y:重做";
const std::string MINE_HINT = "退格键(删除键):标记为有雷";

struct HelpCase {
    int screen;
    std::string title;
    std::string text;
};

class HelpDialogPerScreen : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpDialogPerScreen, ShowsHelpOrThatGamesHint)
{
    const HelpCase c = GetParam();
    // The screen number is the index into the table, so a number past the end must stop the test
    // before the lookup.
    ASSERT_LT(c.screen, int(screenTable().size()));
    const DialogText d = screenTable()[c.screen].help;
    EXPECT_EQ(std::string(d.title), c.title);
    EXPECT_EQ(std::string(d.text), c.text);
}

// This list is kept by hand and nothing compares its length with screenTable(), so a new screen
// needs its own HelpCase here.
INSTANTIATE_TEST_SUITE_P(EveryScreen, HelpDialogPerScreen,
                         ::testing::Values(HelpCase{SCREEN_MENU, HELP_TITLE, HELP_TEXT},
                                           HelpCase{SCREEN_BLOCK, HELP_TITLE, HELP_TEXT},
                                           HelpCase{SCREEN_SNAKE, HELP_TITLE, HELP_TEXT},
                                           HelpCase{SCREEN_COLOR, HELP_TITLE, HELP_TEXT},
                                           HelpCase{SCREEN_PBOX, HINT_TITLE, PBOX_HINT},
                                           HelpCase{SCREEN_MINE, HINT_TITLE, MINE_HINT}));

// Keeps empty pieces: "a\n" gives "a" and "", so a newline at the end of the About text would make
// a sixth line and fail the count.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // On the last piece end is npos, and npos - start still exceeds what is left, so substr
        // takes the rest: for "ab\nc" the second round starts at 3 and yields "c".
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

TEST(AboutDialog, HasTitleAuthorContactDateAndWebAddressLines)
{
    const DialogText d = ABOUT_DIALOG;
    EXPECT_EQ(std::string(d.title), "关于");
    const std::vector<std::string> lines = splitLines(d.text);
    // Must be an ASSERT, because the checks below index lines[0] to lines[4].
    ASSERT_EQ(lines.size(), 5u) << d.text;
    EXPECT_EQ(lines[0], "Pelmora");
    // From here on only the form of each line is checked, so its content may change freely;
    // regex_match has to cover the whole line, which also rules out trailing extras.
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("by \\S.*"))) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex("Email: [^ @]+@[^ @]+\\.[^ @]+"))) << lines[2];
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("[0-9]{4}年[0-9]{1,2}月[0-9]{1,2}日"))) << lines[3];
    EXPECT_TRUE(std::regex_match(lines[4], std::regex("(https?://)?[^ ]+\\.[^ ]+"))) << lines[4];
}

// Two hours that share one index, with the names that index must give; the twelve rows together
// cover all 24 hours.
struct DoubleHour {
    int firstHour;
    int secondHour;
    int index;
    const char* branch;
    const char* animal;
};

// 23 and 0 open the cycle; the other hours go pairwise, 1-2 up to 21-22.
constexpr DoubleHour DOUBLE_HOURS[] = {
    {23, 0, 0, "子", "鼠"},  {1, 2, 1, "丑", "牛"},   {3, 4, 2, "寅", "虎"},   {5, 6, 3, "卯", "兔"},
    {7, 8, 4, "辰", "龙"},   {9, 10, 5, "巳", "蛇"},  {11, 12, 6, "午", "马"}, {13, 14, 7, "未", "羊"},
    {15, 16, 8, "申", "猴"}, {17, 18, 9, "酉", "鸡"}, {19, 20, 10, "戌", "狗"}, {21, 22, 11, "亥", "猪"},
};

TEST(DoubleHours, EveryHourOfTheDayHasItsBranchAndAnimal)
{
    for (const DoubleHour& d : DOUBLE_HOURS) {
        for (int hour : {d.firstHour, d.secondHour}) {
            EXPECT_EQ(doubleHourIndex(hour), d.index) << "hour " << hour;
            // The index is computed again from the hour instead of taken from the row, so the
            // whole chain is tested: hour 14 gives 7, and 7 gives 未 and 羊.
            EXPECT_STREQ(earthlyBranch(doubleHourIndex(hour)), d.branch) << "hour " << hour;
            EXPECT_STREQ(zodiacAnimal(doubleHourIndex(hour)), d.animal) << "hour " << hour;
        }
    }
}

TEST(DoubleHours, HoursOutsideTheDayFallToTheFirst)
{
    // 25 and 1000 tell a fallback from a wrap modulo 24: wrapped, they would be hours 1 and 16
    // with indexes 1 and 8, while -1 and 24 would give 0 either way.
    for (int hour : {-1, 24, 25, 1000})
        EXPECT_EQ(doubleHourIndex(hour), 0) << hour;
}

struct TimeCase {
    int hour, minute, second;
    const char* text;
};

class TimeDialogText : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeDialogText, RightAlignsNumbersInTwoPlacesThenNamesTheDoubleHour)
{
    const TimeCase c = GetParam();
    EXPECT_EQ(timeDialog(Translator{}, c.hour, c.minute, c.second).text, c.text);
}

// The hours sit at the edges of the pairs: 23 and 0 share one across midnight, 1 and 2 share the
// next, and 22 closes the last. Single digits show the padding with a space, not a zero.
INSTANTIATE_TEST_SUITE_P(HoursThatMatter, TimeDialogText,
                         ::testing::Values(TimeCase{13, 5, 9, "13时 5分 9秒 未(羊)"},
                                           TimeCase{23, 59, 59, "23时59分59秒 子(鼠)"},
                                           TimeCase{0, 0, 0, " 0时 0分 0秒 子(鼠)"},
                                           TimeCase{1, 30, 10, " 1时30分10秒 丑(牛)"},
                                           TimeCase{2, 0, 45, " 2时 0分45秒 丑(牛)"},
                                           TimeCase{22, 10, 5, "22时10分 5秒 亥(猪)"},
                                           TimeCase{9, 9, 9, " 9时 9分 9秒 巳(蛇)"}));

// Catalogue words of any length: the text is whole past the old 199-byte buffer, and one too long
// for any dialog is cut before a character, never inside one.
const char* longBranchName(const char* context, const char* msgid)
{
    // Each 子 is three bytes in UTF-8, so medium has 300 bytes and huge 3000. Both are static
    // because the function returns pointers into them.
    static const std::string medium = [] { std::string s; for (int i = 0; i < 100; ++i) s += "子"; return s; }();
    static const std::string huge = [] { std::string s; for (int i = 0; i < 1000; ++i) s += "子"; return s; }();
    // 子 is the branch of hour 23, so that hour gets the medium word and any hour with another
    // branch gets the huge one.
    if (context && std::string(context) == "double hour")
        return std::string(msgid) == "子" ? medium.c_str() : huge.c_str();
    if (!context && std::string(msgid).find("%2d") == 0)
        return "%2d:%2d:%2d %s(%s)"; // the time format, translated so that its words are used
    return msgid;
}

TEST(TimeDialogText, LongCatalogueWordsStayWholeCharacters)
{
    const LookupTranslator translator(longBranchName);
    const std::string whole = timeDialog(translator, 23, 0, 0).text;
    // 9 bytes of time, 300 of branch name and 5 for the bracketed animal make 314; the animal has
    // no translation here and stays built in.
    EXPECT_EQ(whole.size(), std::string("23: 0: 0 ").size() + 300 + std::string("(鼠)").size()) << whole;
    const std::string cut = timeDialog(translator, 1, 0, 0).text; // 3000 bytes of words
    // The time takes 9 bytes, so a cut between characters leaves 9 + 3n bytes, for example 1023
    // with n = 338; at 1024 a character would be split.
    ASSERT_LE(cut.size(), 1024u);
    EXPECT_GT(cut.size(), 1000u);
    // rfind gives the start of the last complete 子. Had the cut left one or two bytes of another
    // behind it, the distance to the end would be more than 3.
    EXPECT_EQ(cut.rfind("子"), cut.size() - 3) << "ends on a whole character";
}

// A host that records the dialogs and the output lines.
class RecordingHost : public ShellHost {
public:
    // Owns copies of both strings, so the checks do not depend on how long the shell keeps its
    // buffers.
    struct Shown {
        std::string title, text;
    };
    std::vector<Shown> dialogs;
    std::vector<std::string> output;
    // currentTime returns this unchanged, so a test sets it before it presses the time key.
    LocalTime now{};

    void openDialog(const char* title, const char* text) override { dialogs.push_back({title, text}); }
    void requestRepaint() override {}
    void requestQuit() override {}
    LocalTime currentTime() override { return now; }
    // Stores one entry per call, which lets a test count the calls as well as compare the text.
    void writeOutput(std::string_view line) override { output.emplace_back(line); }
};

struct ScreenRoute {
    const char* name;
    // Pressed in this order on a new Shell; an empty list stays on the menu.
    std::vector<int> keysFromMenu;
    std::string helpTitle;
    std::string helpText;
};

class AsteriskThroughShell : public ::testing::TestWithParam<ScreenRoute> {};

// A key press; the dialog it opened, if any, is closed at once with `answer`.
void pressAndAnswer(Shell& shell, int key, int answer)
{
    shell.keyPress(key);
    if (shell.dialogOpen())
        shell.closeDialog(answer);
}

// The help key looks at the showing screen; each closed dialog prints one result line.
TEST_P(AsteriskThroughShell, ShowsTheScreensDialogAndOneResultLine)
{
    const ScreenRoute r = GetParam();
    RecordingHost host;
    Shell shell(host);
    // These presses bypass pressAndAnswer, so a dialog opened on the way would stay recorded and
    // fail the count of one below.
    for (int key : r.keysFromMenu)
        shell.keyPress(key);
    pressAndAnswer(shell, HandsetKey::Asterisk, 0);
    ASSERT_EQ(host.dialogs.size(), 1u) << r.name;
    EXPECT_EQ(host.dialogs[0].title, r.helpTitle) << r.name;
    EXPECT_EQ(host.dialogs[0].text, r.helpText) << r.name;
    EXPECT_EQ(host.output, std::vector<std::string>{"result=0\n"}) << r.name;
}

// The routes depend on where the menu's selection starts and how its items are arranged; moving an
// item means changing the keys here.
INSTANTIATE_TEST_SUITE_P(
    MenuAndGames, AsteriskThroughShell,
    ::testing::Values(ScreenRoute{"menu", {}, HELP_TITLE, HELP_TEXT},
                      ScreenRoute{"color", {HandsetKey::Right, HandsetKey::Right, HandsetKey::Return}, HELP_TITLE,
                                  HELP_TEXT},
                      ScreenRoute{"pbox", {HandsetKey::Down, HandsetKey::Return}, HINT_TITLE, PBOX_HINT},
                      ScreenRoute{"mine", {HandsetKey::Down, HandsetKey::Right, HandsetKey::Return}, HINT_TITLE,
                                  MINE_HINT}));

TEST(DialogsThroughShell, TimeKeyShowsTheHostsTimeAndResultIsOneUnsignedByte)
{
    RecordingHost host;
    host.now = {13, 5, 9};
    Shell shell(host);
    pressAndAnswer(shell, HandsetKey::Digit0, -1);
    pressAndAnswer(shell, HandsetKey::NumberSign, -1);
    ASSERT_EQ(host.dialogs.size(), 2u);
    EXPECT_EQ(host.dialogs[0].title, "当前时间:");
    EXPECT_EQ(host.dialogs[0].text, "13时 5分 9秒 未(羊)");
    EXPECT_EQ(host.dialogs[1].title, "关于");
    // The answer -1 is 255 as an unsigned byte, and each of the two closed dialogs adds its own
    // line.
    EXPECT_EQ(host.output, (std::vector<std::string>{"result=255\n", "result=255\n"}));
}

}  // namespace
