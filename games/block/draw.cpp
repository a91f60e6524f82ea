// Placeholder drawing of the Block screen until the game lands.
#include "common/placeholder.h"
#include "games/block/block.h"

void paint(BlockGame& game, Painter& painter)
{
    paintPlaceholder(painter, "Block");
    game.needsRepaint = false;
}
