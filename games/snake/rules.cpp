// Snake play: reset, turns, pause, level keys, the paced step with eating and collisions, quiet ticks.
#include <cstdint>
#include <limits>

#include "common/shared_rules.h"
#include "games/snake/body.h"
#include "games/snake/scoring.h"

namespace snake {

namespace {

// Builds a fresh three-segment body and its food; stops at the first failed allocation.
void rebuildBoard(SnakeGame& game, Random& random)
{
    release(game);
    if (buildInitialBody(game))
        placeFood(game, random);
}

// A quarter turn, accepted only across the present axis and after a plain move.
void turn(SnakeGame& game, int32_t dx, int32_t dy)
{
    const bool acrossAxis = dx == 0 ? game.dy == 0 : game.dx == 0;
    if (!acrossAxis || game.stepsSinceTurn <= 0)
        return;
    game.dx = dx;
    game.dy = dy;
    game.stepsSinceTurn = 0;
}

bool outsideBoard(const SnakeGame& game, int32_t x, int32_t y)
{
    return x < game.originX || x > game.originX + (SNAKE_COLUMNS - 1) * SNAKE_CELL || y < game.originY ||
           y > game.originY + (SNAKE_ROWS - 1) * SNAKE_CELL;
}

// One move of the snake: eat what lies ahead, or hit the wall, or (looking at the
// present head) the body, or move on.
void step(SnakeGame& game, Random& random)
{
    game.needsRepaint = true;
    if (!game.head) {
        game.state = STATE_GAME_OVER;
        return;
    }
    game.nextX = game.head->x + game.dx;
    game.nextY = game.head->y + game.dy;
    if (game.food && game.nextX == game.food->x && game.nextY == game.food->y) {
        growIntoFood(game);
        addFoodScore(game);
        placeFood(game, random);
    } else if (outsideBoard(game, game.nextX, game.nextY) || headOnBody(game)) {
        game.state = STATE_GAME_OVER;
    } else {
        moveHeadTo(game, game.nextX, game.nextY);
        if (game.stepsSinceTurn < std::numeric_limits<int32_t>::max())
            game.stepsSinceTurn += 1;
    }
}

}

void reset(SnakeGame& game, Random& random)
{
    game.state = STATE_RUNNING;
    game.originX = SNAKE_ORIGIN_X;
    game.originY = SNAKE_ORIGIN_Y;
    game.frameWidth = SNAKE_FRAME_WIDTH;
    game.dx = SNAKE_CELL;
    game.dy = 0;
    game.pauseToggle = 0;
    game.score = 0;
    game.level = 1;
    game.tickCount = 0;
    rebuildBoard(game, random);
    game.needsRepaint = true;
    game.stepsSinceTurn = 0;
}

void handleCommand(SnakeGame& game, Command command, Random& random)
{
    const GameState state = game.state;
    if (isDirection(command) && (state == STATE_WON || state == STATE_GAME_OVER || state == STATE_PAUSED))
        return;
    if (state == STATE_LEVEL_UP) {
        // Any key starts the next level; the new board shows at the next step's repaint.
        game.state = STATE_RUNNING;
        game.dx = SNAKE_CELL;
        game.dy = 0;
        rebuildBoard(game, random);
        return;
    }
    switch (command) {
    case CMD_UP: turn(game, 0, -SNAKE_CELL); break;
    case CMD_DOWN: turn(game, 0, SNAKE_CELL); break;
    case CMD_LEFT: turn(game, -SNAKE_CELL, 0); break;
    case CMD_RIGHT: turn(game, SNAKE_CELL, 0); break;
    case CMD_RESTART: reset(game, random); break;
    case CMD_SELECT:
        if (state != STATE_GAME_OVER && state != STATE_WON)
            togglePause(game.state, game.pauseToggle);
        break;
    case CMD_LEVEL_UP:
        if (state != STATE_GAME_OVER && state != STATE_PAUSED && game.level < SNAKE_LAST_LEVEL)
            game.level += 1;
        break;
    case CMD_LEVEL_DOWN:
        if (state != STATE_GAME_OVER && state != STATE_PAUSED && game.level > 1)
            game.level -= 1;
        break;
    default: break;
    }
    game.needsRepaint = true;
}

void tick(SnakeGame& game, Random& random)
{
    if (!countTowardsStep(game.tickCount, game.level))
        return;
    if (game.state == STATE_LEVEL_UP || game.state == STATE_WON) {
        // The banner's circles are drawn anew at the level's pace.
        game.needsRepaint = true;
        return;
    }
    if (game.state == STATE_RUNNING)
        step(game, random);
}

uint64_t quietTicks(const SnakeGame& game)
{
    return steppedGameQuietTicks(game.state, game.tickCount, game.level);
}

void skipTicks(SnakeGame& game, uint64_t n)
{
    skipCountedTicks(game.tickCount, ticksPerStep(game.level), n);
}

} // namespace snake
