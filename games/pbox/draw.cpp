// Placeholder drawing of the PBox screen until the game lands.
#include "common/placeholder.h"
#include "games/pbox/pbox.h"

void paint(PBoxGame& game, Painter& painter)
{
    paintPlaceholder(painter, "PBox");
    game.needsRepaint = false;
}
