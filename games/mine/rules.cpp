// Placeholder rules of the Mine screen until the game lands.
#include "games/mine/mine.h"

void reset(MineGame& game)
{
    game.state = STATE_RUNNING;
    game.needsRepaint = true;
}

void handleCommand(MineGame&, Command) {}

void tick(MineGame&) {}
