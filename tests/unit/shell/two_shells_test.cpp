// Two shells in one process play two games that never touch: interleaved step by step, each one's
// frames and printed lines are those of the same session played alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/recording_painter.h"
#include "fake_host.h"
#include "record_copies.h"
#include "sessions.h"

namespace {

// A shell with a host that answers each dialog at once and paints after every step, as
// pelmora-replay does, keeping every picture and what the shell printed.
struct Player : FakeHost {
    Shell shell{*this};
    std::vector<std::vector<PaintOp>> frames;

    void step(const SessionEvent& event)
    {
        if (event.ticks == 0)
            shell.keyPress(event.key);
        else
            shell.timerTick();
        if (shell.dialogOpen())
            shell.closeDialog(1);
        RecordingPainter painter;
        shell.paint(painter);
        frames.push_back(std::move(painter.ops));
    }
};

// One step a key or one tick of a burst.
std::vector<SessionEvent> steps(const Session& session)
{
    std::vector<SessionEvent> out;
    for (const SessionEvent& event : session)
        for (int t = 0; t < std::max(event.ticks, 1); ++t)
            out.push_back(event.ticks == 0 ? event : SessionEvent{0, 1});
    return out;
}

TEST(TwoShells, InterleavedSessionsPlayAsEachAlone)
{
    struct Pair {
        ScreenId first, second;
    };
    // Screens that draw random numbers (pieces, food, boards, colours, banners), each beside another.
    for (const Pair& pair : {Pair{SCREEN_BLOCK, SCREEN_SNAKE}, Pair{SCREEN_MINE, SCREEN_COLOR}, Pair{SCREEN_BLOCK, SCREEN_BLOCK}}) {
        const std::vector<SessionEvent> a = steps(generatedSession(pair.first, 11, 120));
        const std::vector<SessionEvent> b = steps(generatedSession(pair.second, 12, 120));
        Player aloneA, aloneB;
        for (const SessionEvent& e : a)
            aloneA.step(e);
        for (const SessionEvent& e : b)
            aloneB.step(e);
        auto togetherA = std::make_unique<Player>();
        auto togetherB = std::make_unique<Player>();
        for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            if (i < a.size())
                togetherA->step(a[i]);
            if (i < b.size())
                togetherB->step(b[i]);
        }
        const std::string name = std::to_string(pair.first) + " beside " + std::to_string(pair.second);
        for (const auto& [alone, together] : {std::pair{&aloneA, togetherA.get()}, std::pair{&aloneB, togetherB.get()}}) {
            ASSERT_EQ(alone->frames.size(), together->frames.size()) << name;
            for (size_t i = 0; i < alone->frames.size(); ++i)
                ASSERT_TRUE(sameOps(alone->frames[i], together->frames[i])) << name << ": frame " << i;
            EXPECT_EQ(alone->output, together->output) << name;
            EXPECT_EQ(alone->dialogs.size(), together->dialogs.size()) << name;
            EXPECT_TRUE(alone->shell.random() == together->shell.random()) << name;
        }
        EXPECT_FALSE(aloneA.output.empty() && aloneB.output.empty()) << name << ": no dialog was answered";
    }
}

} // namespace
