// Placeholder rules of the Block screen until the game lands.
#include "games/block/block.h"

void reset(BlockGame& game)
{
    game.state = STATE_RUNNING;
    game.needsRepaint = true;
}

void handleCommand(BlockGame&, Command) {}

void tick(BlockGame&) {}
