// The Snake screen: its segments, its record and the four screen operations.
#pragma once

#include <cstdint>

#include "common/screen.h"

namespace snake {

// One cell of the snake, or the food, placed by the pixel of its top-left corner.
struct SnakeSegment {
    int32_t x;
    int32_t y;
    // The neighbour one place nearer the head; meaningless on the head and on the food.
    SnakeSegment* next;
};

constexpr int SNAKE_CELL = 15;
constexpr int SNAKE_COLUMNS = 14;
constexpr int SNAKE_ROWS = 18;
// Food goes only into columns 0-12 and rows 0-16 (221 cells), the snake may use the whole board.
constexpr int SNAKE_FOOD_COLUMNS = 13;
constexpr int SNAKE_FOOD_ROWS = 17;
constexpr int SNAKE_ORIGIN_X = 15;
constexpr int SNAKE_ORIGIN_Y = 40;
constexpr int SNAKE_FRAME_WIDTH = 3;
constexpr int SNAKE_LAST_LEVEL = 9;
constexpr int SNAKE_POINTS_PER_FOOD = 10;
// Where the banner texts go on the Snake screen.
constexpr BannerAnchors SNAKE_BANNER_ANCHORS{150, 80, 100, 80, 80};

// A test's watch over one game's segments: those it holds, its allocation attempts, and an
// allocation armed to fail. The game only counts into it; a game without one (the shell's) counts
// nothing.
struct SegmentWatch {
    int allocationsUntilFailure = 0; // the n-th allocation from now fails (1: the next), once; 0: none
    long live = 0;                   // segments handed out and not yet given back
    long attempts = 0;               // allocation attempts, failed ones included
    void failNthAllocation(int n) { allocationsUntilFailure = n > 0 ? n : 0; }
};

// The whole game. The body is a chain from `tail` along `next` to `head`; `food` is
// not in the chain until eaten. The record owns every segment it points to.
struct SnakeGame {
    int32_t score;        // 10 per food, kept across levels
    int32_t originX;      // pixel x of column 0
    int32_t originY;      // pixel y of row 0
    int32_t frameWidth;   // how far the outer frame starts above and left of the origin
    int32_t pauseToggle;  // 0 or 1: phase of the select key's pause toggle
    int32_t level;        // 1 to 9
    int32_t tickCount;    // ticks counted towards the next step
    SnakeSegment* head;
    SnakeSegment* tail;
    SnakeSegment* food;
    int32_t dx;  // pixels per step: -15, 0 or +15; exactly one of dx, dy is 0
    int32_t dy;
    int32_t nextX;  // the cell the current step aims at
    int32_t nextY;
    int32_t stepsSinceTurn;  // plain moves since the last accepted turn
    GameState state;
    bool needsRepaint;
    SegmentWatch* watch; // null but in tests; kept by reset
};

void reset(SnakeGame& game, Random& random);
void handleCommand(SnakeGame& game, Command command, Random& random);
void tick(SnakeGame& game, Random& random);
void paint(const SnakeGame& game, Painter& painter, Random& random);

// How many of the next ticks change nothing that shows: those before the next step, or all
// until the next key while the game is paused or over (its steps then do nothing).
uint64_t quietTicks(const SnakeGame& game);
// The same as n ticks, in a few, for n no more than quietTicks.
void skipTicks(SnakeGame& game, uint64_t n);

// Frees every segment the game holds (body and food) and leaves it without either.
void release(SnakeGame& game);

} // namespace snake
