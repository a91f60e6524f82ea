// The Block screen: its record, the four screen operations and the gravity step.
#pragma once

#include "common/screen.h"
#include "games/block/piece.h"

namespace block {

// Points per level: the level rises each time the score reaches level x 5000.
constexpr int32_t POINTS_PER_LEVEL = 5000;
constexpr int32_t BLOCK_FIRST_LEVEL = 1;
constexpr int32_t BLOCK_LAST_LEVEL = 9;

// Where the banner texts go on the Block screen.
constexpr BannerAnchors BLOCK_BANNER_ANCHORS{139, 40, 60, 45, 45};

struct BlockGame {
    int32_t score;
    BlockMove moveCode;       // the move asked for by the command being handled
    int32_t level;            // 1 to 9: pace and next level-up threshold
    int32_t queuedDrops;      // soft drops asked for and not yet performed
    int32_t tickCount;        // ticks since the last step
    BlockPiece current;       // the falling piece
    BlockPiece next;          // the preview piece, always at the spawn position
    BlockWell well;           // the blocks at rest
    int32_t pauseToggle;      // 0 or 1: whether the next select pauses (1) or resumes (0)
    GameState state;
    bool needsRepaint;
};

void reset(BlockGame& game, Random& random);
void handleCommand(BlockGame& game, Command command, Random& random);
void tick(BlockGame& game, Random& random);
void paint(const BlockGame& game, Painter& painter, Random& random);

// How many of the next ticks change nothing that shows: those before the next step, or all
// until the next key while the game is paused or over (its steps then do nothing).
uint64_t quietTicks(const BlockGame& game);
// The same as n ticks, in a few, for n no more than quietTicks.
void skipTicks(BlockGame& game, uint64_t n);

// One step of the fall: locking, row removal, scoring, level, end of game, queued drops.
void gravityStep(BlockGame& game, Random& random);

// Points for removing 1 to 4 rows in one lock (0 for any other count).
int32_t pointsForRows(int rows);

} // namespace block
