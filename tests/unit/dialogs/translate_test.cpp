// The translation lookup: built-in texts without a translator, and the format check that keeps a
// translated time format from reading a wrong argument.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/dialogs.h"
#include "shell/translate.h"

namespace {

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

INSTANTIATE_TEST_SUITE_P(
    Translations, TimeFormatCheck,
    ::testing::Values(FormatCase{"%2d:%02d:%02d  %s (%s)", true}, FormatCase{"%d h %d min %d s, %s (%s)", true},
                      FormatCase{"%-3d|%+d|%05d %.3s %10s 100%%", true}, FormatCase{"%2d:%02d  %s (%s)", false},
                      FormatCase{"%2d:%02d:%02d:%02d %s (%s)", false}, FormatCase{"%s:%02d:%02d  %d (%s)", false},
                      FormatCase{"%2d:%02d:%02d  %s", false}, FormatCase{"%2d:%02d:%02d  %s (%s) %n", false},
                      FormatCase{"%*d:%02d:%02d  %s (%s)", false}, FormatCase{"%2$d:%1$d:%3$d %4$s %5$s", false},
                      FormatCase{"%ld:%02d:%02d  %s (%s)", false}, FormatCase{"%2d:%02d:%02d  %s (%s", true},
                      FormatCase{"%2d:%02d:%02d  %s (%s) %", false}, FormatCase{"", false}));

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
    return !context && std::strcmp(msgid, "%2d时%2d分%2d秒 %s(%s)") == 0 ? "%s %s %s %d %d" : msgid;
}

TEST(TimeText, FollowsTheInstalledTranslatorAndKeepsTheBuiltInFormatOverAWrongOne)
{
    setTranslator(nullptr);
    EXPECT_EQ(timeText(9, 5, 7), " 9时 5分 7秒 巳(蛇)");
    setTranslator(germanLookup);
    EXPECT_EQ(timeText(9, 5, 7), " 9:05:07  Si (Schlange)");
    EXPECT_EQ(timeText(0, 0, 0), " 0:00:00  子 (鼠)") << "names without a translation stay built in";
    setTranslator(wrongFormatLookup);
    EXPECT_EQ(timeText(9, 5, 7), " 9时 5分 7秒 巳(蛇)");
    setTranslator(nullptr);
    EXPECT_STREQ(translate(KEY_HELP_DIALOG.title), "帮助信息");
}

} // namespace
