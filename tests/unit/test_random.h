// The unit tests' random sequence for driving a game's functions directly, one game alone as one
// program would, and overloads of those functions that draw from it.
#pragma once

#include "common/random.h"
#include "games/block/block.h"
#include "games/color/color.h"
#include "games/mine/board.h"
#include "games/mine/mine.h"
#include "games/pbox/pbox.h"
#include "games/snake/body.h"
#include "games/snake/snake.h"

using namespace block;
using namespace color;
using namespace mine;
using namespace pbox;
using namespace snake;

inline Random& testRandom()
{
    static Random sequence;
    return sequence;
}
inline int nextRandom() { return testRandom().next(); }
inline void seedRandom(unsigned seed) { testRandom().seed(seed); }
// The whole state of the sequence, to come back to.
using RandomState = Random;
inline RandomState randomState() { return testRandom(); }
inline void restoreRandom(const RandomState& state) { testRandom() = state; }

inline void reset(BlockGame& game) { reset(game, testRandom()); }
inline void handleCommand(BlockGame& game, Command command) { handleCommand(game, command, testRandom()); }
inline void tick(BlockGame& game) { tick(game, testRandom()); }
inline void gravityStep(BlockGame& game) { gravityStep(game, testRandom()); }
inline void paint(const BlockGame& game, Painter& painter) { paint(game, painter, testRandom()); }

inline void reset(SnakeGame& game) { reset(game, testRandom()); }
inline void handleCommand(SnakeGame& game, Command command) { handleCommand(game, command, testRandom()); }
inline void tick(SnakeGame& game) { tick(game, testRandom()); }
inline void placeFood(SnakeGame& game) { placeFood(game, testRandom()); }
inline void paint(const SnakeGame& game, Painter& painter) { paint(game, painter, testRandom()); }

inline void tick(ColorScreen& screen) { tick(screen, testRandom()); }
inline void skipTicks(ColorScreen& screen, uint64_t n) { skipTicks(screen, n, testRandom()); }

inline void reset(MineGame& game) { reset(game, testRandom()); }
inline void handleCommand(MineGame& game, Command command) { handleCommand(game, command, testRandom()); }
inline void setUpBoard(MineGame& game, int32_t n) { setUpBoard(game, n, testRandom()); }
inline void placeMines(MineGame& game) { placeMines(game, testRandom()); }
inline void paint(const MineGame& game, Painter& painter) { paint(game, painter, testRandom()); }

inline void paint(const PBoxGame& game, Painter& painter) { paint(game, painter, testRandom()); }
