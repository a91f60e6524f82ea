// The player of recordings: one tick a timer period, the steps between at their ticks, nothing after the end.
#include <gtest/gtest.h>

#include <string>

#include "tools/replay/script_player.h"

namespace {

// Writes what it is played, a period at a time.
class Log : public ScriptPlayer::Target {
public:
    void playKey(int code) override { text += "k" + std::to_string(code) + " "; ended = ended || code == 0x1031; }
    void playClick(int x, int y, bool secondary) override { text += (secondary ? "r" : "c") + std::to_string(x) + "," + std::to_string(y) + " "; }
    void playTick() override { text += "t "; }
    void playFocusLost() override { text += "f "; }
    void playClock(int h, int m, int s) override { text += "@" + std::to_string(h * 3600 + m * 60 + s) + " "; }
    void playDialogs(bool hold) override { text += hold ? "h " : "a "; }
    bool playEnded() override { return ended; }
    std::string text;
    bool ended = false;
};

std::string periods(const char* script, int count)
{
    const ReplayScript parsed = parseReplayScript(script);
    EXPECT_EQ(parsed.error, "");
    ScriptPlayer player(parsed);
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
         "h k4100 | t | t k51 | t f | end"},
        {"tick 3\nshot a.png\nclick 1 2\nrclick 3 4\nclock 0:1:2\n", 2, "| t | t | more"},
        {"tick 3\nshot a.png\nclick 1 2\nrclick 3 4\nclock 0:1:2\n", 5, "| t | t | t c1,2 r3,4 @62 | end"},
        {"key Up\nkey Down\n", 5, "k4115 k4117 | end"},
        {"", 5, "| end"},
        // A played hang-up key ends it: nothing after it is played.
        {"tick\nkey F2 Up\ntick 5\nkey Up\n", 5, "| t k4145 | end"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(periods(c.script, c.periods), c.expected) << c.script;
}

} // namespace
