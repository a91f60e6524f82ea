// Snake drawing: the board frame, the body and food cells, the status line and the banner.
#include "common/format.h"
#include "games/snake/body.h"

namespace snake {

namespace {

void drawBoardFrame(const SnakeGame& game, Painter& painter)
{
    const int boardWidth = SNAKE_COLUMNS * SNAKE_CELL, boardHeight = SNAKE_ROWS * SNAKE_CELL;
    const int frame = game.frameWidth;
    painter.setPen(RGB_WHITE);
    painter.drawRect(game.originX - 1, game.originY - 1, boardWidth + 2, boardHeight + 2);
    painter.drawRect(game.originX - frame, game.originY - frame, boardWidth + 2 * frame, boardHeight + 2 * frame);
}

// A white outline with a blue inside; body and food look the same.
void drawCell(Painter& painter, const SnakeSegment& segment)
{
    painter.drawRect(segment.x, segment.y, SNAKE_CELL, SNAKE_CELL);
    painter.fillRect(segment.x + 1, segment.y + 1, SNAKE_CELL - 2, SNAKE_CELL - 2, RGB_BLUE);
}

}

void paint(const SnakeGame& game, Painter& painter, Random& random)
{
    drawBoardFrame(game, painter);
    painter.setPen(RGB_WHITE);
    for (const SnakeSegment* s = game.tail; s; s = nextTowardsHead(game, s))
        drawCell(painter, *s);
    if (game.food)
        drawCell(painter, *game.food);

    TextBuffer status;
    status.append("Level:");
    status.appendInt(game.level, 3);
    status.append("  Score:");
    status.appendInt(game.score, 5);
    painter.drawText(45, game.originY - 30, 180, 22, status.view());

    drawStatusOverlay(painter, game.state, SNAKE_BANNER_ANCHORS, random);
}

} // namespace snake
