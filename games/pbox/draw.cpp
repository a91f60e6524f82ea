// PBox drawing: the double frame, the map's cells, the player, the level line and the banner.
#include "common/format.h"
#include "games/pbox/pbox.h"

namespace pbox {

namespace {

// Two rings, 13 and 9 across, centred in the cell: a box on its target, or the player.
void doubleRing(Painter& painter, int x, int y, Rgb colour)
{
    painter.setPen(colour);
    painter.drawEllipse(x + 1, y + 1, 13, 13);
    painter.drawEllipse(x + 3, y + 3, 9, 9);
}

} // namespace

void drawCell(Painter& painter, int x, int y, int32_t kind)
{
    switch (kind) {
    case CELL_WALL:
        painter.fillRect(x, y, PBOX_CELL_PIXELS, PBOX_CELL_PIXELS, RGB_LIGHT_ORANGE);
        break;
    case CELL_BOX:
        painter.fillRect(x + 1, y + 1, 13, 13, RGB_PURPLE);
        painter.setPen(RGB_WHITE);
        painter.drawRect(x + 1, y + 1, 13, 13);
        break;
    case CELL_BOX_ON_TARGET:
        doubleRing(painter, x, y, RGB_GREEN);
        break;
    case CELL_TARGET:
        painter.setPen(RGB_RED);
        painter.drawEllipse(x + 1, y + 1, 13, 13);
        break;
    case DRAW_PLAYER:
        doubleRing(painter, x, y, RGB_WHITE);
        break;
    default: // floor, and anything that is not a cell kind, draws nothing
        break;
    }
}

void paint(const PBoxGame& game, Painter& painter, Random& random)
{
    painter.setPen(RGB_WHITE);
    painter.drawRect(6, 46, 227, 227);
    painter.drawRect(4, 44, 231, 231);
    for (int row = 0; row < PBOX_SIZE; ++row)
        for (int column = 0; column < PBOX_SIZE; ++column)
            if (game.cells[row][column] != CELL_OUTSIDE)
                drawCell(painter, PBOX_MAP_X + PBOX_CELL_PIXELS * column, PBOX_MAP_Y + PBOX_CELL_PIXELS * row,
                         game.cells[row][column]);
    drawCell(painter, PBOX_MAP_X + PBOX_CELL_PIXELS * game.playerColumn,
             PBOX_MAP_Y + PBOX_CELL_PIXELS * game.playerRow, DRAW_PLAYER);

    painter.setPen(RGB_WHITE);
    TextBuffer line;
    line.append("Level:");
    line.appendInt(game.level, 3);
    painter.drawText(95, 17, 80, 22, line.view());

    drawStatusOverlay(painter, game.state, PBOX_BANNER_ANCHORS, random);
}

} // namespace pbox
