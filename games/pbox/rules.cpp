// Placeholder rules of the PBox screen until the game lands.
#include "games/pbox/pbox.h"

void reset(PBoxGame& game)
{
    game.state = STATE_RUNNING;
    game.needsRepaint = true;
}

void handleCommand(PBoxGame&, Command) {}

void tick(PBoxGame&) {}
