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
        painter.ops.reserve(shown_.size());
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

// What a session leaves behind: every screen's record, the random sequence, the output.
struct Ending {
    std::vector<std::vector<unsigned char>> records; // every screen's fields at the end
    std::vector<std::vector<int32_t>> snakeCells;
    Random random;
    std::string output;
    long ticks = 0;
    long ticksLeftOut = 0;
};

Ending endOf(PaintingHost& host)
{
    // A key without a command brings the left-out ticks in, then the records are compared.
    if (!host.quit())
        host.key('1');
    Ending ending;
    for (int id = 0; id < host.shell.screenCount(); ++id) {
        const ScreenRecord& screen = host.shell.screen(ScreenId(id));
        std::vector<unsigned char> bytes;
        if (const SnakeGame* snake = screen.as<SnakeGame>()) {
            const SnakeGame fields = Copies<SnakeGame>::fields(*snake);
            const auto* begin = reinterpret_cast<const unsigned char*>(&fields);
            bytes.assign(begin, begin + sizeof fields);
            ending.snakeCells.push_back(Copies<SnakeGame>::cells(*snake));
        } else {
            screen.copyBytes(bytes);
        }
        ending.records.push_back(std::move(bytes));
    }
    ending.random = host.shell.random();
    ending.output = host.output;
    ending.ticks = host.ticks;
    ending.ticksLeftOut = host.ticksLeftOut;
    return ending;
}

// Plays the session through both hosts side by side, comparing the pictures after every event
// (kept no longer than that), until the end or until the session quits (both at the same event).
void playBoth(const NamedSession& session, PaintingHost& every, PaintingHost& quiet)
{
    size_t step = 0;
    for (const SessionEvent& event : session.events) {
        for (int t = 0; t < std::max(event.ticks, 1); ++t, ++step) {
            ASSERT_EQ(every.quit(), quiet.quit()) << session.name << ": quit before event " << step;
            if (every.quit())
                return;
            if (event.ticks == 0) {
                every.key(event.key);
                quiet.key(event.key);
            } else {
                every.tick();
                quiet.tick();
            }
            ASSERT_TRUE(sameOps(every.shown(), quiet.shown())) << session.name << ": the picture after event " << step;
        }
    }
}

TEST(QuietHost, LeavingOutQuietTicksShowsTheSamePicturesAndEndsTheSame)
{
    long ticks = 0;
    long leftOut = 0;
    for (const NamedSession& session : allSessions(300)) {
        PaintingHost everyHost(false);
        PaintingHost quietHost(true);
        playBoth(session, everyHost, quietHost);
        if (testing::Test::HasFatalFailure())
            return;
        const Ending every = endOf(everyHost);
        const Ending quiet = endOf(quietHost);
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
