// Mine drawing: the framed board, the cells, the cursor, the mines/level line and the banner.
#include <iterator>
#include <string_view>

#include "common/format.h"
#include "games/mine/mine.h"

namespace mine {

namespace {

constexpr int CELL_PITCH = MINE_CELL_PITCH;

// A count's text as the board shows it (padded to two characters), for the counts a cell can have.
constexpr std::string_view COUNT_TEXTS[] = {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"};

// The pen, set only when it changes; a coloured pen always goes back to white before another colour.
class BoardPen {
public:
    explicit BoardPen(Painter& painter) : painter_(painter) {}
    void use(Rgb colour)
    {
        if (colour == pen_)
            return;
        if (!(pen_ == RGB_WHITE))
            painter_.setPen(RGB_WHITE);
        if (!(colour == RGB_WHITE))
            painter_.setPen(colour);
        pen_ = colour;
    }

private:
    Painter& painter_;
    Rgb pen_ = RGB_WHITE;
};

void drawCell(Painter& painter, BoardPen& pen, int32_t cover, int32_t value, int x, int y)
{
    switch (cover) {
    case COVER_HIDDEN:
        painter.fillRect(x + 1, y + 1, 15, 15, RGB_LIGHT_ORANGE);
        break;
    case COVER_OPEN:
        if (value == MINE) {
            pen.use(RGB_RED);
            painter.drawEllipse(x + 1, y + 1, 15, 15);
            painter.drawEllipse(x + 3, y + 3, 11, 11);
        } else if (value > 0) {
            pen.use(RGB_GREEN);
            if (value < int32_t(std::size(COUNT_TEXTS)))
                painter.drawText(x - 2, y - 2, 17, 17, COUNT_TEXTS[value]);
            else
                painter.drawText(x - 2, y - 2, 17, 17, formatInt(value, 2).view());
        }
        break;
    case COVER_FLAGGED:
    case COVER_WRONG_FLAG:
        pen.use(RGB_RED);
        painter.drawText(x + 4, y - 5, 17, 17, cover == COVER_FLAGGED ? "+" : "x");
        break;
    default:
        break;
    }
}

} // namespace

void paint(const MineGame& game, Painter& painter, Random& random)
{
    const int side = CELL_PITCH * game.boardSize;
    const int x0 = mineBoardLeft(game.boardSize);
    const int y0 = mineBoardTop(game.boardSize);

    painter.setPen(RGB_WHITE);
    painter.drawRect(x0 - 1, y0 - 1, side + 2, side + 2);
    painter.drawRect(x0 - 3, y0 - 3, side + 6, side + 6);

    BoardPen pen(painter);
    for (int32_t c = 0; c < game.boardSize; ++c)
        for (int32_t r = 0; r < game.boardSize; ++r)
            drawCell(painter, pen, game.cover[c][r], game.values[c][r], x0 + CELL_PITCH * c, y0 + CELL_PITCH * r);
    pen.use(RGB_WHITE);

    painter.drawRect(x0 + CELL_PITCH * game.cursorColumn, y0 + CELL_PITCH * game.cursorRow, CELL_PITCH, CELL_PITCH);

    painter.setPen(RGB_WHITE);
    TextBuffer line;
    line.append("Mine:");
    line.appendInt(game.mineCount - game.flagCount, 3);
    line.append("  Level:");
    line.appendInt(game.level, 3);
    painter.drawText(50, y0 - 34, 160, 22, line.view());

    drawStatusOverlay(painter, game.state, MINE_BANNER_ANCHORS, random);
}

} // namespace mine
