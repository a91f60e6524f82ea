// Placeholder drawing of the Mine screen until the game lands.
#include "common/placeholder.h"
#include "games/mine/mine.h"

void paint(MineGame& game, Painter& painter)
{
    paintPlaceholder(painter, "Mine");
    game.needsRepaint = false;
}
