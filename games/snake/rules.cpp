// Placeholder rules of the Snake screen until the game lands.
#include "games/snake/snake.h"

void reset(SnakeGame& game)
{
    game.state = STATE_RUNNING;
    game.needsRepaint = true;
}

void handleCommand(SnakeGame&, Command) {}

void tick(SnakeGame&) {}
void releaseBody(SnakeGame&) {}
