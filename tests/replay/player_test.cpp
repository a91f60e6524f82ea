// The one script player: one tick a timer period, the steps between at their ticks and a bounded number a period,
// nothing after the end; all at once with shots; pause, skip and stop.
#include <gtest/gtest.h>

#include <string>

#include "common/handset_keys.h"
#include "script/player.h"

namespace {

// Writes what it is played, a period at a time; "h" after a key whose dialog is held.
class Log : public ScriptPlayer::Target {
public:
    void playKey(int code, bool answerDialog) override
    {
        text += "k" + std::to_string(code) + (answerDialog ? " " : "h ");
        ended = ended || code == 0x1031;
    }
    void playClick(int x, int y, bool secondary) override { text += (secondary ? "r" : "c") + std::to_string(x) + "," + std::to_string(y) + " "; }
    void playTick() override { text += "t "; }
    void playFocusLost() override { text += "f "; }
    void playClock(int h, int m, int s) override { text += "@" + std::to_string(h * 3600 + m * 60 + s) + " "; }
    bool playShot(const ReplayStep& step) override
    {
        text += "s:" + step.file + " ";
        return step.file != "fail.png";
    }
    bool playEnded() override { return ended; }
    std::string text;
    bool ended = false;
};

ScriptPlayer parsed(const std::string& script)
{
    ReplayScript s = parseReplayScript(script);
    EXPECT_EQ(s.error, "");
    return ScriptPlayer(std::move(s));
}

std::string periods(const std::string& script, int count)
{
    ScriptPlayer player = parsed(script);
    Log log;
    player.start(log);
    log.text += "| ";
    for (int i = 0; i < count && !player.finished(); ++i) {
        player.period(log);
        log.text += "| ";
    }
    return log.text + (player.finished() ? "end" : "more");
}

TEST(ScriptPlayer, PlaysOneTickAPeriodAndTheStepsAfterEachTickAtIt)
{
    struct Case {
        const char* script;
        int periods;
        const char* expected;
    } cases[] = {
        {"dialogs hold\nkey Return\ntick 2\nkey 0x0033\ntick\nfocus lost\n", 10,
         "k4100h | t | t k51h | t f | end"},
        {"tick 3\nshot a.png\nclick 1 2\nrclick 3 4\nclock 0:1:2\n", 2, "| t | t | more"},
        {"tick 3\nshot a.png\nclick 1 2\nrclick 3 4\nclock 0:1:2\n", 5, "| t | t | t c1,2 r3,4 @62 | end"},
        {"key Up\nkey Down\n", 5, "k4115 k4117 | end"},
        {"", 5, "| end"},
        // A played hang-up key ends it: nothing after it is played.
        {"tick\nkey F2 Up\ntick 5\nkey Up\n", 5, "| t k4145 | end"},
        {"dialogs hold\nkey Up\ndialogs accept\nkey Up\n", 1, "k4115h k4115 | end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(periods(c.script, c.periods), c.expected) << c.script;
}

// Many keys between two ticks are spread over periods, a bounded number each, and the tick waits
// for them: the order of what is played never changes.
TEST(ScriptPlayer, TakesABoundedNumberOfStepsAPeriod)
{
    std::string script = "key";
    for (int i = 0; i < 45; ++i)
        script += " Up";
    script += "\nclick 1 1\ntick\nkey Down\n";
    ScriptPlayer player = parsed(script);
    Log log;
    std::vector<std::string> perPeriod;
    player.start(log);
    perPeriod.push_back(log.text);
    while (!player.finished()) {
        log.text.clear();
        player.period(log);
        perPeriod.push_back(log.text);
    }
    std::string up;
    for (int i = 0; i < ScriptPlayer::STEPS_PER_PERIOD; ++i)
        up += "k4115 ";
    ASSERT_EQ(perPeriod.size(), 3u);
    EXPECT_EQ(perPeriod[0], up);
    EXPECT_EQ(perPeriod[1], up);
    EXPECT_EQ(perPeriod[2], "k4115 k4115 k4115 k4115 k4115 c1,1 t k4117 ");
    EXPECT_EQ(player.ticksPlayed(), 1);
}

TEST(ScriptPlayer, RunsAllAtOnceWithShotsAndStopsAtAFailedOne)
{
    struct Case {
        const char* script;
        const char* expected;
    } cases[] = {
        {"tick 2\nshot a.png\nkey Up\nshot b.png\n", "t t s:a.png k4115 s:b.png "},
        {"shot fail.png\nkey Up\n", "s:fail.png "},
        {"key F2\nshot a.png\n", "k4145 "},
    };
    for (const Case& c : cases) {
        ScriptPlayer player = parsed(c.script);
        Log log;
        player.runAll(log);
        EXPECT_EQ(log.text, c.expected) << c.script;
        EXPECT_TRUE(player.finished());
    }
}

TEST(ScriptPlayer, PausesSkipsTenSecondsAndStops)
{
    ScriptPlayer player = parsed("tick 250\nkey Up\n");
    Log log;
    player.start(log);
    player.control(HandsetKey::Return, log); // pause
    EXPECT_TRUE(player.paused());
    player.period(log);
    EXPECT_EQ(player.ticksPlayed(), 0);
    player.control(HandsetKey::Right, log); // a skip plays even while paused
    EXPECT_EQ(player.ticksPlayed(), ScriptPlayer::SKIP_PERIODS);
    player.control(HandsetKey::Up, log); // not a control
    player.control(HandsetKey::Return, log);
    EXPECT_FALSE(player.paused());
    player.period(log);
    EXPECT_EQ(player.ticksPlayed(), ScriptPlayer::SKIP_PERIODS + 1);
    player.control(HandsetKey::F11, log);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(log.text.find('k'), std::string::npos);
}

} // namespace
