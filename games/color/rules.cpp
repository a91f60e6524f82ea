// Placeholder rules of the Color screen until the game lands.
#include "games/color/color.h"

void reset(ColorScreen& game)
{
    game.state = STATE_RUNNING;
    game.needsRepaint = true;
}

void handleCommand(ColorScreen&, Command) {}

void tick(ColorScreen&) {}
