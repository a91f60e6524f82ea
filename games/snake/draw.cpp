// Placeholder drawing of the Snake screen until the game lands.
#include "common/placeholder.h"
#include "games/snake/snake.h"

void paint(SnakeGame& game, Painter& painter)
{
    paintPlaceholder(painter, "Snake");
    game.needsRepaint = false;
}
