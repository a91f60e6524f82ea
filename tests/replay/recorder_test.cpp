// The session recorder: its script text, and a session played through a shell replaying to the same frames.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "common/handset_keys.h"
#include "imageio/background.h"
#include "render/frame.h"
#include "replay/replay_harness.h"
#include "shell/shell.h"
#include "script/recorder.h"
#include "script/script.h"
#include "script/session.h"

namespace {

const std::string HEADER = "# pelmora recording: pelmora-replay plays it, pelmora --play shows it\ndialogs hold\n";

struct TextCase {
    const char* name;
    void (*play)(ReplayRecorder&);
    const char* expected; // after the header
};

const TextCase TEXT_CASES[] = {
    {"ticks merge between events", [](ReplayRecorder& r) {
         r.tick(); r.tick(); r.tick(); r.key(HandsetKey::Up); r.tick(); r.key(HandsetKey::Up);
     }, "tick 3\nkey Up\ntick\nkey Up\n"},
    {"trailing ticks are written", [](ReplayRecorder& r) { r.key('5'); for (int i = 0; i < 12; ++i) r.tick(); },
     "key 5\ntick 12\n"},
    {"names where a key has one, hex codes otherwise", [](ReplayRecorder& r) {
         for (int code : {HandsetKey::Return, HandsetKey::F11, HandsetKey::F2, HandsetKey::Asterisk,
                          HandsetKey::NumberSign, HandsetKey::Undo, 0x1099, 0x61, 0})
             r.key(code);
     }, "key Return\nkey F11\nkey F2\nkey Asterisk\nkey NumberSign\nkey U\nkey 0x1099\nkey 0x0061\nkey 0x0000\n"},
    {"the clock comes before the key that read it", [](ReplayRecorder& r) {
         r.tick(); r.clock(9, 5, 7); r.key('0'); r.tick(); r.tick();
     }, "tick\nclock 09:05:07\nkey 0\ntick 2\n"},
    {"a host button's close is the key of the same result", [](ReplayRecorder& r) {
         r.key(HandsetKey::Asterisk); r.tick(); r.dialogClosedByHost(1); r.key(HandsetKey::Asterisk);
         r.dialogClosedByHost(0);
     }, "key Asterisk\ntick\nkey Return\nkey Asterisk\nkey F11\n"},
    {"clicks and focus loss", [](ReplayRecorder& r) {
         r.click(10, 300, false); r.tick(); r.click(-1, 400, true); r.focusLost();
     }, "click 10 300\ntick\nrclick -1 400\nfocus lost\n"},
};

TEST(ReplayRecorder, WritesOneLineAnEventWithTicksMergedAndParses)
{
    for (const TextCase& c : TEXT_CASES) {
        ReplayRecorder r;
        c.play(r);
        EXPECT_EQ(r.script(), HEADER + c.expected) << c.name;
        EXPECT_EQ(parseReplayScript(r.script()).error, "") << c.name;
        // Taking hands out the same text once; what follows starts afresh.
        EXPECT_EQ(r.take(), HEADER + c.expected) << c.name;
        EXPECT_EQ(r.take(), "") << c.name;
    }
}

TEST(ReplayRecorder, TakeEndsTheTickLineSoFarAndCountsOnAfresh)
{
    ReplayRecorder r;
    r.take();
    r.tick(); r.tick();
    EXPECT_EQ(r.script(), "tick 2\n");
    EXPECT_EQ(r.take(), "tick 2\n");
    r.tick();
    r.key(HandsetKey::Down);
    EXPECT_EQ(r.take(), "tick\nkey Down\n");
}

// A session longer than a script may be stops recording; what was recorded still parses.
TEST(ReplayRecorder, StopsAtTheScriptBoundsAndStillParses)
{
    ReplayRecorder ticks;
    for (long i = 0; i < REPLAY_MAX_TOTAL_TICKS + 5; ++i)
        ticks.tick();
    ticks.key(HandsetKey::Up);
    EXPECT_TRUE(ticks.full());
    EXPECT_EQ(ticks.script(), HEADER + "tick " + std::to_string(REPLAY_MAX_TOTAL_TICKS) + "\n");
    EXPECT_EQ(parseReplayScript(ticks.script()).error, "");

    ReplayRecorder keys;
    std::size_t taken = 0;
    for (int i = 0; i < 200000 && !keys.full(); ++i) {
        keys.key(HandsetKey::NumberSign);
        keys.tick();
        if (i % 1000 == 0)
            taken += keys.take().size();
    }
    ASSERT_TRUE(keys.full());
    const std::string rest = keys.take();
    EXPECT_LE(taken + rest.size(), REPLAY_MAX_SCRIPT_BYTES);
    EXPECT_GT(taken + rest.size(), REPLAY_MAX_SCRIPT_BYTES - 64);
}

// A host as the window is one: it hands its events to a session that records them, closes dialogs
// with its own buttons when asked, and keeps the last frame presented.
class RecordingHost : public SessionHost {
public:
    RecordingHost() : session(*this, blackPicture())
    {
        session.recordTo(&recorder);
        session.start();
    }
    void key(int code) { session.key(code); }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            session.period();
    }
    void click(int x, int y, bool secondary) { session.click(x, y, secondary); }
    void buttonCloses(int result) { session.dialogResult(result); }
    void loseFocus() { session.focusLost(); }
    const Picture& frame() const { return *presented; }

    void showDialog(const char*, const char* text, bool) override
    {
        ++dialogs;
        ++shown;
        lastText = text;
    }
    void dismissDialog() override { --dialogs; }
    void quit() override {}
    bool localTime(LocalTime& t) override
    {
        t = time;
        return true;
    }
    void writeOutput(std::string_view s) override { output.append(s); }
    void presentFrame(const Picture& f, const RowSpans&) override { presented = &f; }

    ReplayRecorder recorder;
    Session session;
    LocalTime time{21, 34, 56};
    std::string output;
    const Picture* presented = nullptr;
    int dialogs = 0; // shown and not yet taken off
    int shown = 0;   // shown in all
    std::string lastText;
};

// Block played with pauses, the time dialog held open over ticks and closed by the OK button,
// the help dialog cancelled by its button, focus lost mid-game, then Mine by clicks: the
// recording replays to every frame the player saw and to the same result lines.
TEST(ReplayRecorder, APlayedSessionReplaysToTheFramesThePlayerSaw)
{
    RecordingHost host;
    std::string script;
    std::map<std::string, Picture> seen;
    const auto look = [&](const std::string& name) {
        script += host.recorder.take() + "shot " + name + ".png\n";
        seen[name] = host.frame();
    };
    host.ticks(3);
    host.key(HandsetKey::Return); // Block
    host.ticks(17);
    look("falling");
    host.key(HandsetKey::Left);
    host.ticks(4);
    host.key('0'); // the time dialog, the game going on under it
    host.ticks(25);
    look("under-dialog");
    host.buttonCloses(1);
    host.ticks(6);
    host.key(HandsetKey::Asterisk);
    host.ticks(2);
    host.buttonCloses(0);
    host.ticks(9);
    host.loseFocus();
    host.ticks(30);
    look("paused");
    host.key(HandsetKey::F11); // back to the menu
    host.ticks(2);
    for (int i = 0; i < 4; ++i)
        host.key(HandsetKey::Right);
    host.key(HandsetKey::Return);
    host.ticks(3);
    host.click(120, 160, false);
    host.ticks(2);
    host.click(40, 100, true);
    host.ticks(11);
    look("mine");
    script += host.recorder.take();

    const ReplayResult r = runReplay(script);
    ASSERT_EQ(r.status, 0) << r.error;
    // The replay also prints each dialog it opened; the result lines are the host's.
    std::string results;
    for (std::size_t at = 0; at < r.output.size();) {
        const std::size_t end = r.output.find('\n', at) + 1;
        if (r.output.compare(at, 7, "dialog ") != 0)
            results += r.output.substr(at, end - at);
        at = end;
    }
    EXPECT_EQ(results, host.output);
    for (const auto& [name, frame] : seen) {
        ASSERT_TRUE(r.shots.count(name + ".png")) << name;
        EXPECT_TRUE(sameBox(r.shots.at(name + ".png"), frame, 0, 0, 240, 320)) << name;
    }
    EXPECT_TRUE(sameBox(r.last, host.frame(), 0, 0, 240, 320));
    EXPECT_NE(script.find("clock 21:34:56\nkey 0\n"), std::string::npos) << script;
    // Without the focus line the game would have gone on: the line matters.
    std::string unfocused = script;
    unfocused.erase(unfocused.find("focus lost\n"), 11);
    EXPECT_FALSE(sameBox(runReplay(unfocused).shots.at("paused.png"), seen["paused"], 0, 0, 240, 320));

    // Shown at real speed by another session, a period at a time as the window and the page show
    // it, the recording ends on the same frame, its dialogs answered by its own keys.
    RecordingHost viewer;
    viewer.session.play(parseReplayScript(script), true);
    EXPECT_EQ(viewer.session.playState(), PlayState::Playing);
    for (int i = 0; i < 2000 && viewer.session.playing(); ++i)
        viewer.session.period();
    EXPECT_FALSE(viewer.session.playing());
    EXPECT_TRUE(sameBox(viewer.frame(), host.frame(), 0, 0, 240, 320));
    EXPECT_EQ(viewer.output, host.output);
    EXPECT_EQ(viewer.dialogs, 0);
}

} // namespace

// A kept session played back at once (the page after a reload) is recorded again as the same
// text, so keeping it over reload after reload never makes it grow.
TEST(ReplayRecorder, ARecordingPlayedAtOnceIsRecordedAsItself)
{
    RecordingHost host;
    host.ticks(3);
    host.key(HandsetKey::Return);
    host.ticks(12);
    host.key('0');
    host.ticks(5);
    host.buttonCloses(1);
    host.key(HandsetKey::Asterisk);
    host.key(HandsetKey::Return);
    host.loseFocus();
    host.ticks(4);
    host.key(HandsetKey::Left);
    host.click(10, 10, true);
    host.ticks(2);
    const std::string first = host.recorder.script();

    RecordingHost again;
    ASSERT_EQ(again.session.play(first, false), "");
    EXPECT_EQ(again.recorder.script(), first);
}

// Taken up again (a kept session after a reload): the recording goes on as the very text it was,
// even one this recorder would have written otherwise, with its own clock, and the host is shown
// only the dialog left open at the end, however many the session opened and closed.
TEST(ReplayRecorder, AKeptSessionTakenUpAgainGoesOnAsItsOwnText)
{
    const std::string first = ReplayRecorder().script();
    std::string kept = first + "# played on a phone\ntick\ntick\nkey Return Left\n";
    for (int i = 0; i < 3000; ++i)
        kept += "key Asterisk\ntick 2\nkey Return\n";
    kept += "clock 10:11:12\nkey 0\ntick 3";
    RecordingHost host;
    ASSERT_EQ(host.session.resume(kept), "");
    EXPECT_EQ(host.recorder.script(), kept + "\n");
    EXPECT_EQ(host.shown, 1);
    EXPECT_EQ(host.dialogs, 1);
    EXPECT_NE(host.lastText.find("10"), std::string::npos) << "the kept clock, not the host's: " << host.lastText;
    EXPECT_EQ(host.lastText.find("21"), std::string::npos) << host.lastText;
    host.buttonCloses(1);
    host.key(HandsetKey::Right);
    EXPECT_EQ(host.recorder.script(), kept + "\nkey Return\nkey Right\n");
    EXPECT_EQ(host.dialogs, 0);
    // The same frames as the text played by pelmora-replay.
    const ReplayResult r = runReplay(host.recorder.script());
    ASSERT_EQ(r.status, 0) << r.error;
    EXPECT_TRUE(sameBox(r.last, host.frame(), 0, 0, 240, 320));

    // A script that is not such a recording is recorded as it plays; a refused one changes nothing.
    RecordingHost other;
    ASSERT_EQ(other.session.resume("tick 2\nkey Return\n"), "");
    EXPECT_EQ(other.recorder.script(), first + "tick 2\nkey Return\n");
    EXPECT_NE(other.session.resume("jump\n"), "");
    EXPECT_EQ(other.recorder.script(), first + "tick 2\nkey Return\n");
}
