// The record's range checks: a sound game passes through long play, each kind of corruption is named.
#include <gtest/gtest.h>

#include <functional>

#include "common/recording_painter.h"
#include "games/block/invariants.h"
#include "tests/unit/block/block_test_support.h"

using namespace block;

namespace {

using namespace blocktest;

TEST(BlockInvariants, HoldThroughoutALongMixedSession)
{
    BlockGame g = freshGame();
    const Command commands[] = {CMD_UP,     CMD_DOWN,       CMD_LEFT, CMD_RIGHT, CMD_SELECT,
                                CMD_LEVEL_UP, CMD_LEVEL_DOWN, CMD_NONE, CMD_BACK};
    // The session's own choices use a local generator, leaving the random sequence to the game.
    unsigned seed = 12345;
    auto nextChoice = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    RecordingPainter painter;
    bool sawEnd = false, sawPause = false, sawLevelChange = false;
    for (int event = 0; event < 20000; ++event) {
        const unsigned pick = nextChoice(100);
        if (g.state == STATE_GAME_OVER || g.state == STATE_WON)
            nextChoice(10) == 0 ? handleCommand(g, CMD_RESTART) : tick(g);  // restarts only once ended
        else if (g.state == STATE_PAUSED && pick < 20)
            handleCommand(g, CMD_SELECT);
        else if (pick < 45)
            tick(g);
        else if (pick < 97)
            handleCommand(g, commands[nextChoice(4)]);  // rotations, drops and side moves
        else
            handleCommand(g, commands[4 + nextChoice(5)]);
        if (event % 50 == 0)
            paint(g, painter);
        sawEnd = sawEnd || g.state == STATE_GAME_OVER;
        sawPause = sawPause || g.state == STATE_PAUSED;
        sawLevelChange = sawLevelChange || g.level != 1;
        ASSERT_EQ(invariantViolation(g), "") << "after event " << event;
    }
    EXPECT_TRUE(sawEnd && sawPause && sawLevelChange) << "the session should reach the end, a pause and other levels";
}

TEST(BlockInvariants, NameEachCorruption)
{
    const std::pair<const char*, std::function<void(BlockGame&)>> corruptions[] = {
        {"level 0", [](BlockGame& g) { g.level = 0; }},
        {"level 10", [](BlockGame& g) { g.level = 10; }},
        {"odd score", [](BlockGame& g) { g.score = 150; }},
        {"negative drops", [](BlockGame& g) { g.queuedDrops = -1; }},
        {"tick count", [](BlockGame& g) { g.tickCount = 5; }},
        {"pause toggle", [](BlockGame& g) { g.pauseToggle = 2; }},
        {"state new", [](BlockGame& g) { g.state = STATE_NEW; }},
        {"move code", [](BlockGame& g) { g.moveCode = BlockMove(7); }},
        {"shape", [](BlockGame& g) { g.current.shape = 7; }},
        {"pattern", [](BlockGame& g) { g.current.rotation = (g.current.rotation + 1) % 4; }},
        {"flag", [](BlockGame& g) { g.current.blockedDown = 2; }},
        {"box broken", [](BlockGame& g) { g.current.cells[3].row += 1; }},
        {"preview moved", [](BlockGame& g) { placeCurrent(g, 0, 0, 4, 0); copyPiece(g.next, pieceAt(g.next.shape, g.next.rotation, 4, 1)); }},
        {"piece outside", [](BlockGame& g) { placeCurrent(g, 4, 1, -1, 5); }},
        {"well position", [](BlockGame& g) { g.well[2][3].row = 4; }},
        {"well value", [](BlockGame& g) { g.well[2][3].filled = 2; }},
    };
    for (const auto& [name, corrupt] : corruptions) {
        BlockGame g = freshGame();
        ASSERT_EQ(invariantViolation(g), "");
        corrupt(g);
        EXPECT_NE(invariantViolation(g), "") << name;
    }
}

}  // namespace
