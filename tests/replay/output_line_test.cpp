// Output lines: every field escaped one way (\n \r \t \e \\ \xNN), so a dialog is one line whatever its texts hold.
#include <gtest/gtest.h>

#include <string>

#include "common/picture.h"
#include "script/output_line.h"
#include "tools/replay/runner.h"

namespace {

TEST(OutputLine, EscapesEveryControlCharacterTheSameWay)
{
    const struct {
        std::string text, expected;
    } cases[] = {
        {"Help", "Help"},
        {"two\nlines", "two\\nlines"},
        {"cr\rtab\tesc\x1b[2Jbel\a", "cr\\rtab\\tesc\\e[2Jbel\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"Zeit \xe2\x80\x93 f\xc3\xbcr", "Zeit \xe2\x80\x93 f\xc3\xbcr"}, // UTF-8 as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapeOutputField(c.text), c.expected) << c.expected;
}

// pelmora-replay's dialog line escapes its title as it does its text.
TEST(OutputLine, ADialogIsOneLineWhateverItsTitleHolds)
{
    static const Picture black;
    ReplayRunner runner(black);
    std::string title(5000, '\n');
    title += "\x1b]0;x\a";
    runner.showDialog(title.c_str(), "a\nb\r", true);
    const std::string& out = runner.output();
    EXPECT_EQ(out.find('\n'), out.size() - 1);
    EXPECT_EQ(out.find('\x1b'), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 20), "\\e]0;x\\x07 | a\\nb\\r\n");
    EXPECT_EQ(dialogOutputLine("T", "x"), "dialog T | x\n");
    // A bar in the title cannot pass for the separator; the text keeps its bars.
    EXPECT_EQ(dialogOutputLine("A | B", "C | D"), "dialog A \\x7c B | C | D\n");
}

} // namespace
