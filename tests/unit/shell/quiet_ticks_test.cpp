// Quiet ticks proved on every screen: wherever sessions lead and a screen says its next ticks are
// quiet, skipping them gives the record and random sequence that playing them one by one gives,
// and no repaint they ask for draws anything new; and the states that must be idle are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "unit/test_random.h"
#include "common/recording_painter.h"
#include "fake_host.h"
#include "record_copies.h"
#include "sessions.h"
#include "shell/screen_table.h"
#include "shell/screens.h"

namespace {

// A tick and a skip of any screen's record through its entry, which hands the test's random
// sequence on where the record takes one (so a game added later needs nothing here).
template <class R> const ScreenEntry& entryOf()
{
    return screenTable()[screenIdOf<R>()];
}
template <class R> void tickOn(R& record)
{
    entryOf<R>().tick(&record, testRandom());
}
template <class R> void skipOn(R& record, uint64_t n)
{
    entryOf<R>().skipTicks(&record, n, testRandom());
}

// The picture a record paints, and whether painting it drew a random number (the random
// sequence is left as it was).
template <class R> std::vector<PaintOp> picture(const R& record, bool& drewRandom)
{
    const RandomState before = randomState();
    RecordingPainter painter;
    painter.ops.reserve(1024);
    paint(record, painter);
    drewRandom = !(randomState() == before);
    restoreRandom(before);
    return std::move(painter.ops);
}

// Runs of quiet ticks tried from each state: short, around Color's white-light pace of 100, across
// many rounds of every pace, and the whole run when it ends (the next tick may change the picture).
constexpr uint64_t RUNS[] = {1, 2, 3, 4, 5, 6, 7, 10, 13, 50, 99, 100, 101, 250};
constexpr uint64_t LONGEST_WHOLE_RUN = 2000;

// "" when every run of quiet ticks from `record` holds up, else what failed. The ticks are played
// one by one once, each asked-for repaint painted as a host would; at the end of each run they are
// skipped at once from the start as well, and the two compared.
template <class R> std::string checkQuietTicks(const R& record)
{
    const uint64_t quiet = quietTicks(record);
    std::vector<uint64_t> runs;
    for (uint64_t n : RUNS)
        if (n <= quiet)
            runs.push_back(n);
    if (quiet != QUIET_UNTIL_INPUT && quiet > RUNS[std::size(RUNS) - 1] && quiet <= LONGEST_WHOLE_RUN)
        runs.push_back(quiet);
    if (runs.empty())
        return {};
    const RandomState start = randomState();
    bool drew = false;
    const std::vector<PaintOp> shown = picture(record, drew);
    const bool shownDrewRandom = drew;
    std::string problem;
    R played = Copies<R>::make(record);
    played.needsRepaint = false;
    bool askedRepaint = false;
    size_t nextRun = 0;
    for (uint64_t i = 1; i <= runs.back() && problem.empty(); ++i) {
        const auto run = [i, quiet] {
            return std::to_string(i) + " of " + (quiet == QUIET_UNTIL_INPUT ? "all" : std::to_string(quiet)) +
                   " quiet ticks: ";
        };
        tickOn(played);
        const bool endOfRun = i == runs[nextRun];
        if (played.needsRepaint) {
            askedRepaint = true;
            played.needsRepaint = false;
            // The pictures of the first repaints and at the end of each run.
            if (i <= 16 || endOfRun) {
                const std::vector<PaintOp> now = picture(played, drew);
                if (shownDrewRandom)
                    problem = run() + "the picture shown draws random numbers, yet a quiet tick repaints it";
                else if (drew)
                    problem = run() + "a repaint asked for by a quiet tick draws random numbers";
                else if (!sameOps(now, shown))
                    problem = run() + "a repaint asked for by the last of them draws another picture";
            }
        }
        if (!endOfRun || !problem.empty())
            continue;
        ++nextRun;
        const RandomState afterPlaying = randomState();
        R skipped = Copies<R>::make(record);
        skipped.needsRepaint = false;
        restoreRandom(start);
        skipOn(skipped, i);
        const uint64_t left = quietTicks(played);
        const uint64_t expected = quiet == QUIET_UNTIL_INPUT ? QUIET_UNTIL_INPUT : quiet - i;
        if (skipped.needsRepaint != askedRepaint)
            problem = run() + (askedRepaint ? "skipping them asks for no repaint, playing them does"
                                          : "skipping them asks for a repaint, playing them does not");
        skipped.needsRepaint = false;
        if (!problem.empty())
            ;
        else if (!Copies<R>::same(played, skipped))
            problem = run() + "skipping them leaves another record than playing them";
        else if (!(randomState() == afterPlaying))
            problem = run() + "skipping them draws other random numbers than playing them";
        else if (left != expected)
            problem = run() + "after them " + std::to_string(left) + " are quiet, not " + std::to_string(expected);
        Copies<R>::release(skipped);
        restoreRandom(afterPlaying);
    }
    Copies<R>::release(played);
    restoreRandom(start);
    return problem;
}

// Which kind of state a check saw, for the coverage at the end.
template <class R> std::string stateKind(const R& record)
{
    const uint64_t quiet = quietTicks(record);
    std::string kind = quiet == QUIET_UNTIL_INPUT ? "idle" : "quiet for a while";
    if constexpr (requires { record.state; })
        kind += " in state " + std::to_string(int(record.state));
    return kind;
}

struct Coverage {
    std::map<std::string, int> checks; // screen and state kind -> states checked
};

// Checks the showing screen's record in the session's present state; "" when it holds up. Every
// screen of the table is visited, so a new screen is checked without a line here.
std::string checkShowingScreen(const Shell& shell, Coverage& coverage)
{
    std::string problem;
    forEachScreen([&](const auto& typed) {
        using R = typename std::decay_t<decltype(typed)>::Record;
        if (typed.entry.id != shell.currentScreen())
            return;
        if constexpr (HasQuietTicks<R>) { // a screen without its own quietTicks has none
            const R& record = *shell.record<R>();
            if (quietTicks(record) == 0)
                return;
            ++coverage.checks[std::string(typed.entry.name) + ", " + stateKind(record)];
            problem = checkQuietTicks(record);
        }
    });
    return problem;
}

// Through the fuzz corpus and generated sessions: after each key, and after the first and the last
// tick of each burst, the showing screen's quiet ticks are checked.
TEST(QuietTicks, SkippingThemIsPlayingThemWhereverSessionsGo)
{
    Coverage coverage;
    seedRandom(1);
    for (const NamedSession& session : allSessions(300)) {
        CheckedSession checked;
        for (size_t i = 0; i < session.events.size() && !checked.quitRequested(); ++i) {
            const SessionEvent& event = session.events[i];
            for (int t = 0; t < std::max(event.ticks, 1); ++t) {
                if (event.ticks == 0)
                    checked.key(event.key);
                else
                    checked.tick();
                if (t != 0 && t + 1 != event.ticks)
                    continue;
                const std::string problem = checkShowingScreen(checked.shell(), coverage);
                ASSERT_EQ(problem, "") << session.name << ", event " << i << ", tick " << t << ", screen "
                                       << checked.shell().currentScreen();
            }
        }
    }
    // The sessions reach the quiet states of every screen: each screen's idle states (paused or
    // over, the white light) and its stretches before the next change.
    std::string seen;
    for (const auto& [kind, count] : coverage.checks)
        seen += "\n  " + kind + ": " + std::to_string(count);
    for (const char* kind : {"menu, quiet for a while", "block, idle in state 4", "block, idle in state 5",
                             "block, quiet for a while in state 2", "snake, idle in state 4", "snake, idle in state 5",
                             "snake, quiet for a while in state 2", "color, idle in state 2",
                             "color, quiet for a while in state 2", "pbox, idle in state 2", "pbox, idle in state 5",
                             "mine, idle in state 2", "mine, idle in state 4"})
        EXPECT_GE(coverage.checks[kind], 3) << kind << " is hardly reached; checked:" << seen;
}

// A banner with circles draws new ones at each paced repaint: only the ticks before it are quiet.
template <class R> void expectBannersQuietOnlyUntilTheirRepaint(const char* name, int32_t level)
{
    for (GameState banner : {STATE_LEVEL_UP, STATE_WON}) {
        R game{};
        reset(game);
        game.level = level;
        game.state = banner;
        for (int t = 0; t < 12; ++t) { // through every phase of the pace
            EXPECT_NE(quietTicks(game), QUIET_UNTIL_INPUT) << name << ", state " << banner;
            EXPECT_EQ(checkQuietTicks(game), "") << name << ", state " << banner << ", tick " << t;
            tickOn(game);
            game.needsRepaint = false;
        }
        Copies<R>::release(game);
    }
}

TEST(QuietTicks, BannersWithCirclesAreQuietOnlyUntilTheirRepaint)
{
    seedRandom(1);
    expectBannersQuietOnlyUntilTheirRepaint<BlockGame>("block", 1);
    expectBannersQuietOnlyUntilTheirRepaint<SnakeGame>("snake", 2);
    expectBannersQuietOnlyUntilTheirRepaint<PBoxGame>("pbox", 7);
    expectBannersQuietOnlyUntilTheirRepaint<MineGame>("mine", 2);
}

// The states a game is left in, reached by keys and ticks through the shell: idle (no tick asks for
// a repaint, none changes what shows until a key) or not, as each must be.
class NamedStates : public ::testing::Test {
protected:
    FakeHost host;
    Shell shell{host};

    void SetUp() override { seedRandom(1); }
    void keys(std::initializer_list<int> codes)
    {
        for (int code : codes)
            shell.keyPress(code);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            shell.timerTick();
    }
    // Paints as the window does after a repaint request.
    void paintNow()
    {
        RecordingPainter painter;
        shell.paint(painter);
    }
    // Ticks that ask the host for no repaint, in a state the shell calls idle.
    void expectIdleWithoutRepaints(const char* what)
    {
        paintNow();
        ASSERT_TRUE(shell.isIdle()) << what;
        const int repaints = host.repaints;
        ticks(120);
        EXPECT_EQ(host.repaints, repaints) << what << ": a tick asked for a repaint";
        EXPECT_TRUE(shell.isIdle()) << what;
    }
};

TEST_F(NamedStates, PausedAndFinishedGamesAndTheWhiteLightAreIdle)
{
    namespace K = HandsetKey;
    keys({K::Return, K::Return, K::Return}); // Block: its first select keeps it running, the second pauses
    ticks(3);
    ASSERT_EQ(shell.record<BlockGame>()->state, STATE_PAUSED);
    expectIdleWithoutRepaints("paused Block");
    keys({K::Left}); // a key that changes nothing keeps it idle
    EXPECT_TRUE(shell.isIdle());

    keys({K::F11, K::Right, K::Return, K::Return, K::Return}); // Snake, paused the same way
    ticks(2);
    ASSERT_EQ(shell.record<SnakeGame>()->state, STATE_PAUSED);
    expectIdleWithoutRepaints("paused Snake");

    keys({K::Return}); // running on: it reaches the right wall
    ticks(60);
    ASSERT_EQ(shell.record<SnakeGame>()->state, STATE_GAME_OVER);
    expectIdleWithoutRepaints("finished Snake");

    keys({K::F11, K::Left, K::Return, K::Return}); // Block running on: pieces pile up to the top
    for (int i = 0; i < 3000 && shell.record<BlockGame>()->state != STATE_GAME_OVER; ++i) {
        shell.timerTick();
        paintNow();
    }
    ASSERT_EQ(shell.record<BlockGame>()->state, STATE_GAME_OVER);
    expectIdleWithoutRepaints("finished Block");

    keys({K::F11, K::Right, K::Right, K::Return, K::Down, K::Down}); // Color: 1 s, 0.5 s, the white light
    ASSERT_EQ(shell.record<ColorScreen>()->speed, 100);
    paintNow();
    EXPECT_FALSE(shell.isIdle()) << "the white light's message still counts down";
    ticks(COLOR_MESSAGE_TICKS);
    paintNow();
    EXPECT_TRUE(shell.isIdle()) << "the steady white light";
    // Its colour goes on changing at the pace and asks for repaints, but the picture stays white.
    ticks(250);
    EXPECT_TRUE(shell.isIdle());

    keys({K::F11, K::Right, K::Right, K::Return, K::Digit5}); // Mine: open a mine or a cell
    paintNow();
    ticks(1);
    EXPECT_TRUE(shell.isIdle()) << "a Mine board waiting for a key";
}

TEST_F(NamedStates, WhatStillChangesIsNotIdle)
{
    namespace K = HandsetKey;
    ticks(1);
    paintNow();
    EXPECT_FALSE(shell.isIdle()) << "the menu's credit line still comes";
    EXPECT_GT(shell.quietTicks(), 0u) << "but not before some hundred steps";

    keys({K::Return});
    paintNow();
    EXPECT_FALSE(shell.isIdle()) << "a running Block game";
    EXPECT_LT(shell.quietTicks(), 5u) << "the next step is at most 5 ticks away";

    keys({K::F11, K::Right, K::Right, K::Return, K::Down}); // Color at 0.5 s
    ticks(COLOR_MESSAGE_TICKS);
    paintNow();
    EXPECT_FALSE(shell.isIdle()) << "the colours change";
    EXPECT_LT(shell.quietTicks(), 5u);

    // A banner with circles draws new ones at the step pace.
    BlockGame& block = *shell.record<BlockGame>();
    keys({K::F11, K::Left, K::Left, K::Return});
    ASSERT_EQ(shell.currentScreen(), SCREEN_BLOCK);
    block.state = STATE_LEVEL_UP;
    paintNow();
    EXPECT_FALSE(shell.isIdle()) << "a level-up banner";
    EXPECT_EQ(checkQuietTicks(block), "");
}

// A key that changes what shows without asking for a repaint (leaving a level-up banner, whose
// new board the next paced repaint draws) keeps the shell from being idle until that repaint.
TEST_F(NamedStates, AKeyThatChangesTheRecordEndsIdlenessUntilThePicture)
{
    namespace K = HandsetKey;
    keys({K::Right, K::Right, K::Right, K::Return}); // PBox
    ticks(1);
    paintNow();
    ASSERT_TRUE(shell.isIdle());
    PBoxGame& game = *shell.record<PBoxGame>();
    game.state = STATE_LEVEL_UP;
    keys({'1'}); // a key without a command leaves the banner and shows the next level
    ASSERT_EQ(game.state, STATE_RUNNING);
    EXPECT_FALSE(game.needsRepaint);
    EXPECT_FALSE(shell.isIdle()) << "the picture still shows the banner";
    ticks(1); // the paced repaint
    EXPECT_FALSE(shell.isIdle());
    paintNow();
    EXPECT_TRUE(shell.isIdle());
}

} // namespace
