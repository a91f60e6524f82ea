// The one syntax table: every command's line, as the recorder writes it, parses back to the same
// step; every command is named in the refusal of an unknown one.
#include <gtest/gtest.h>

#include <string>

#include "common/handset_keys.h"
#include "script/syntax.h"

namespace {

TEST(ReplaySyntax, EveryWrittenLineParsesBackToItsStep)
{
    struct Case {
        const char* line;
        void (*check)(const ReplayStep&);
    } cases[] = {
        {"key Up 5 0x1099", [](const ReplayStep& s) { EXPECT_EQ(s.keys, (std::vector<int>{HandsetKey::Up, '5', 0x1099})); }},
        {"click -3 400", [](const ReplayStep& s) { EXPECT_EQ(s.x, -3); EXPECT_EQ(s.y, 400); EXPECT_FALSE(s.secondary); }},
        {"rclick 10 20", [](const ReplayStep& s) { EXPECT_TRUE(s.secondary); }},
        {"tick", [](const ReplayStep& s) { EXPECT_EQ(s.ticks, 1); }},
        {"tick 1000000", [](const ReplayStep& s) { EXPECT_EQ(s.ticks, 1000000); }},
        {"shot a.png", [](const ReplayStep& s) { EXPECT_EQ(s.file, "a.png"); }},
        {"clock 09:05:07", [](const ReplayStep& s) { EXPECT_EQ(s.hour * 3600 + s.minute * 60 + s.second, 9 * 3600 + 5 * 60 + 7); }},
        {"dialogs hold", [](const ReplayStep& s) { EXPECT_TRUE(s.holdDialogs); }},
        {"dialogs accept", [](const ReplayStep& s) { EXPECT_FALSE(s.holdDialogs); }},
        {"focus lost", [](const ReplayStep&) {}},
    };
    for (const Case& c : cases) {
        const ReplayScript script = parseReplayScript(c.line);
        ASSERT_EQ(script.error, "") << c.line;
        const std::vector<ReplayStep> steps = replaySteps(script);
        ASSERT_EQ(steps.size(), 1u) << c.line;
        c.check(steps[0]);
        EXPECT_EQ(replayLine(steps[0]), c.line);
    }
    const std::string refusal = parseReplayScript("jump").error;
    for (const ReplayCommand& command : replayCommands())
        EXPECT_NE(refusal.find(std::string(command.word)), std::string::npos) << command.word;
    EXPECT_EQ(refusal, "line 1: unknown command 'jump' (key, click, rclick, tick, shot, clock, dialogs or focus)");
}

} // namespace
