// A host that leaves out the quiet ticks, as the window does, shows the same picture after every
// event as one that plays every tick, and ends with the same records, random sequence and output.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/random.h"
#include "record_copies.h"
#include "sessions.h"

namespace {

// Paints when asked, after the event that asked, as the window and pelmora-replay do; closes each
// dialog right after the key that opened it, accepted and rejected in turn.
class PaintingHost : public ShellHost {
public:
    explicit PaintingHost(bool leaveOutQuietTicks) : leaveOut_(leaveOutQuietTicks)
    {
        // The level keys on, as in the checked session.
        for (int i = 0; i < 5; ++i) {
            key(HandsetKey::Right);
            key(HandsetKey::Left);
        }
        key(HandsetKey::Right);
    }

    void key(int code)
    {
        ++events_;
        shell.keyPress(code);
        if (shell.dialogOpen())
            shell.closeDialog(int(dialogs_ % 2));
        repaintIfAsked();
    }
    void tick()
    {
        ++events_;
        ++ticks;
        if (stopped_ && leftOut_ < quiet_) {
            ++leftOut_;
            ++ticksLeftOut;
            return;
        }
        shell.timerTick();
        repaintIfAsked();
    }
    bool quit() const { return quit_; }

    // What the screen shows: the picture last painted.
    const std::vector<PaintOp>& shown() const { return shown_; }
    std::string output;
    long ticks = 0;
    long ticksLeftOut = 0;

    void openDialog(const char*, const char*) override { ++dialogs_; }
    void requestRepaint() override { repaintPending_ = true; }
    void requestQuit() override { quit_ = true; }
    LocalTime currentTime() override { return {int(events_ / 3600 % 24), int(events_ / 60 % 60), int(events_ % 60)}; }
    void writeOutput(std::string_view text) override { output.append(text); }
    void stopTicks(uint64_t quiet) override
    {
        if (!leaveOut_)
            return;
        stopped_ = true;
        quiet_ = quiet;
        leftOut_ = 0;
    }
    uint64_t restartTicks() override
    {
        stopped_ = false;
        return std::exchange(leftOut_, 0);
    }

private:
    void repaintIfAsked()
    {
        if (!repaintPending_)
            return;
        repaintPending_ = false;
        RecordingPainter painter;
        shell.paint(painter);
        shown_ = std::move(painter.ops);
    }

    bool leaveOut_;
    bool stopped_ = false;
    uint64_t quiet_ = 0;
    uint64_t leftOut_ = 0;
    bool repaintPending_ = true;
    bool quit_ = false;
    long dialogs_ = 0;
    long events_ = 0;
    std::vector<PaintOp> shown_;

public:
    Shell shell{*this};
};

struct Played {
    std::vector<std::vector<PaintOp>> pictures; // after every event
    std::vector<std::vector<unsigned char>> records; // every screen's fields at the end
    std::vector<std::vector<int32_t>> snakeCells;
    Random random;
    std::string output;
    long ticks = 0;
    long ticksLeftOut = 0;
};

Played play(const Session& session, bool leaveOutQuietTicks)
{
    PaintingHost host(leaveOutQuietTicks);
    Played played;
    for (const SessionEvent& event : session) {
        for (int t = 0; t < std::max(event.ticks, 1) && !host.quit(); ++t) {
            if (event.ticks == 0)
                host.key(event.key);
            else
                host.tick();
            played.pictures.push_back(host.shown());
        }
    }
    // A key without a command brings the left-out ticks in, then the records are compared.
    if (!host.quit())
        host.key('1');
    for (int id = 0; id < host.shell.screenCount(); ++id) {
        const ScreenRecord& screen = host.shell.screen(ScreenId(id));
        std::vector<unsigned char> bytes;
        if (const SnakeGame* snake = screen.as<SnakeGame>()) {
            const SnakeGame fields = Copies<SnakeGame>::fields(*snake);
            const auto* begin = reinterpret_cast<const unsigned char*>(&fields);
            bytes.assign(begin, begin + sizeof fields);
            played.snakeCells.push_back(Copies<SnakeGame>::cells(*snake));
        } else {
            screen.copyBytes(bytes);
        }
        played.records.push_back(std::move(bytes));
    }
    played.random = host.shell.random();
    played.output = host.output;
    played.ticks = host.ticks;
    played.ticksLeftOut = host.ticksLeftOut;
    return played;
}

TEST(QuietHost, LeavingOutQuietTicksShowsTheSamePicturesAndEndsTheSame)
{
    long ticks = 0;
    long leftOut = 0;
    for (const NamedSession& session : allSessions(300)) {
        const Played every = play(session.events, false);
        const Played quiet = play(session.events, true);
        ASSERT_EQ(every.pictures.size(), quiet.pictures.size()) << session.name;
        for (size_t i = 0; i < every.pictures.size(); ++i)
            ASSERT_TRUE(sameOps(every.pictures[i], quiet.pictures[i])) << session.name << ": the picture after event " << i;
        EXPECT_EQ(every.records, quiet.records) << session.name << ": the records at the end";
        EXPECT_EQ(every.snakeCells, quiet.snakeCells) << session.name << ": the snake at the end";
        EXPECT_TRUE(every.random == quiet.random) << session.name << ": the random sequence at the end";
        EXPECT_EQ(every.output, quiet.output) << session.name;
        EXPECT_EQ(every.ticksLeftOut, 0);
        ticks += quiet.ticks;
        leftOut += quiet.ticksLeftOut;
    }
    // Not a comparison of two equal runs: most ticks of these sessions are left out.
    EXPECT_GT(leftOut * 2, ticks) << leftOut << " of " << ticks << " ticks left out";
}

} // namespace
