// Placeholder drawing of the Color screen until the game lands.
#include "common/placeholder.h"
#include "games/color/color.h"

void paint(ColorScreen& game, Painter& painter)
{
    paintPlaceholder(painter, "Color");
    game.needsRepaint = false;
}
