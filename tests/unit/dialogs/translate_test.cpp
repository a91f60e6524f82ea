// The translation lookup: built-in texts without a translator, and the format check that keeps a
// translated time format from reading a wrong argument.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/dialogs.h"
#include "shell/translate.h"

namespace {

// Tests the two steps behind a translated time text: sameFormatArguments judges a candidate format
// against the built-in one, and timeDialog builds title and text from the words a translator
// returns. The built-in format takes three integers and then two strings, and a candidate must
// take the same five in that order. Small lookup functions play the catalogues: each receives a
// context, null for plain texts, and a message, and returns the message itself when it has no
// translation.
struct FormatCase {
    const char* candidate;
    bool accepted;
};

class TimeFormatCheck : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TimeFormatCheck, AcceptsOnlyTheSameArgumentsInTheSameOrder)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(sameFormatArguments("%2d时%2d分%2d秒 %s(%s)", c.candidate), c.accepted) << c.candidate;
}

// Flags, small widths, precisions and %% use up no argument, so they may differ, and a missing
// bracket is plain text. A * would take an extra integer and %ld would read a long, so both are
// refused. Width and precision 9 pass while 10 does not.
INSTANTIATE_TEST_SUITE_P(
    Translations, TimeFormatCheck,
    ::testing::Values(FormatCase{"%2d:%02d:%02d  %s (%s)", true}, FormatCase{"%d h %d min %d s, %s (%s)", true},
                      FormatCase{"%-3d|%+d|%05d %.3s %9s 100%%", true}, FormatCase{"%2d:%02d  %s (%s)", false},
                      FormatCase{"%2d:%02d:%02d:%02d %s (%s)", false}, FormatCase{"%s:%02d:%02d  %d (%s)", false},
                      FormatCase{"%2d:%02d:%02d  %s", false}, FormatCase{"%2d:%02d:%02d  %s (%s) %n", false},
                      FormatCase{"%*d:%02d:%02d  %s (%s)", false}, FormatCase{"%2$d:%1$d:%3$d %4$s %5$s", false},
                      FormatCase{"%ld:%02d:%02d  %s (%s)", false}, FormatCase{"%2d:%02d:%02d  %s (%s", true},
                      FormatCase{"%2d:%02d:%02d  %s (%s) %", false}, FormatCase{"", false},
                      // Widths and precisions above 9 would make one text take seconds and megabytes.
                      FormatCase{"%999999999d:%02d:%02d  %s (%s)", false},
                      FormatCase{"%2147483647d:%02d:%02d  %s (%s)", false}, FormatCase{"%10d:%02d:%02d  %s (%s)", false},
                      FormatCase{"%2d:%02d:%02d  %.10s (%s)", false}, FormatCase{"%2d:%02d:%02d  %.99999s (%s)", false},
                      FormatCase{"%9d:%09d:%-9.9d  %.9s (%9s)", true}));

// Translates just what the 9 o'clock case needs; 子 and 鼠 come back unchanged, which the midnight
// case relies on.
const char* germanLookup(const char* context, const char* msgid)
{
    if (!context && std::strcmp(msgid, "%2d时%2d分%2d秒 %s(%s)") == 0)
        return "%2d:%02d:%02d  %s (%s)";
    if (context && std::strcmp(context, "double hour") == 0 && std::strcmp(msgid, "巳") == 0)
        return "Si";
    if (context && std::strcmp(context, "zodiac animal") == 0 && std::strcmp(msgid, "蛇") == 0)
        return "Schlange";
    return msgid;
}

const char* wrongFormatLookup(const char* context, const char* msgid)
{
    // The candidate also has three %s and two %d, but its first conversion would read an integer
    // as a string pointer.
    return !context && std::strcmp(msgid, "%2d时%2d分%2d秒 %s(%s)") == 0 ? "%s %s %s %d %d" : msgid;
}

// A catalogue whose time format is refused, with every other time text translated.
template <const char* Format> const char* refusedFormatLookup(const char* context, const char* msgid)
{
    if (!context && std::strcmp(msgid, "%2d时%2d分%2d秒 %s(%s)") == 0)
        return Format;
    if (!context && std::strcmp(msgid, "当前时间:") == 0)
        return "Aktuelle Zeit:";
    if (context && std::strcmp(context, "double hour") == 0 && std::strcmp(msgid, "午") == 0)
        return "Wu";
    if (context && std::strcmp(context, "zodiac animal") == 0 && std::strcmp(msgid, "马") == 0)
        return "Pferd";
    return msgid;
}
// These are named arrays because a string literal cannot be a template argument. Each one makes
// refusedFormatLookup a separate plain function that carries its format without any state.
constexpr char WRONG_ARGUMENTS[] = "%s %s %s %d %d";
constexpr char HUGE_WIDTH[] = "%999999999d:%02d:%02d  %s (%s)";
constexpr char GOOD[] = "%2d:%02d:%02d  %s (%s)";

TEST(TimeText, FollowsTheShellsTranslatorAndKeepsTheBuiltInFormatOverAWrongOne)
{
    EXPECT_EQ(timeDialog(Translator{}, 9, 5, 7).text, " 9时 5分 7秒 巳(蛇)");
    // Hour 9 belongs to 巳 and 蛇, the two names germanLookup knows.
    EXPECT_EQ(timeDialog(LookupTranslator(germanLookup), 9, 5, 7).text, " 9:05:07  Si (Schlange)");
    EXPECT_EQ(timeDialog(LookupTranslator(germanLookup), 0, 0, 0).text, " 0:00:00  子 (鼠)")
        << "names without a translation stay built in";
    EXPECT_EQ(timeDialog(LookupTranslator(wrongFormatLookup), 9, 5, 7).text, " 9时 5分 7秒 巳(蛇)");
    EXPECT_STREQ(Translator{}.text(KEY_HELP_DIALOG.title), "帮助信息");
    EXPECT_STREQ(LookupTranslator(germanLookup).text(KEY_HELP_DIALOG.title), "帮助信息") << "no translation: built in";
}

// A refused format leaves the whole time dialog built in, never "12时 0分 0秒 Wu(Pferd)".
TEST(TimeText, ARefusedFormatFallsBackWhole)
{
    // Hour 12 belongs to 午 and 马, both of which this lookup translates, as it does the title, so a
    // translated word that slipped through would show.
    for (TranslateFunction lookup : {refusedFormatLookup<WRONG_ARGUMENTS>, refusedFormatLookup<HUGE_WIDTH>}) {
        const TimeDialog dialog = timeDialog(LookupTranslator(lookup), 12, 0, 0);
        EXPECT_STREQ(dialog.title, "当前时间:");
        EXPECT_EQ(dialog.text, "12时 0分 0秒 午(马)");
    }
    // The counterpart: the same lookup with an accepted format uses all its words, which proves
    // that the built-in texts above came from the refused format and not from missing
    // translations.
    const TimeDialog translated = timeDialog(LookupTranslator(refusedFormatLookup<GOOD>), 12, 0, 0);
    EXPECT_STREQ(translated.title, "Aktuelle Zeit:");
    EXPECT_EQ(translated.text, "12:00:00  Wu (Pferd)");
}

} // namespace
