// Block drawing: the well frame, the blocks, the preview, score and level, then the banner.
#include "common/format.h"
#include "games/block/block.h"

namespace {

constexpr int BLOCK_WIDTH = 13;
constexpr int BLOCK_HEIGHT = 14;
// The well's block grid starts at (10, 20); the preview's grid is placed so that the spawn
// box (columns 4 to 7, rows 0 to 3) lands at x 176, y 55.
constexpr int WELL_ORIGIN_X = 10;
constexpr int WELL_ORIGIN_Y = 20;
constexpr int PREVIEW_ORIGIN_X = 124;
constexpr int PREVIEW_ORIGIN_Y = 55;
constexpr int TEXT_WIDTH = 60;
constexpr int TEXT_HEIGHT = 22;

// A cyan block with a blue core one pixel in.
void drawBlock(Painter& painter, int originX, int originY, int column, int row)
{
    const int x = originX + BLOCK_WIDTH * column;
    const int y = originY + BLOCK_HEIGHT * row;
    painter.fillRect(x, y, BLOCK_WIDTH, BLOCK_HEIGHT, RGB_CYAN);
    painter.fillRect(x + 1, y + 1, BLOCK_WIDTH - 2, BLOCK_HEIGHT - 2, RGB_BLUE);
}

void drawLabel(Painter& painter, int x, int y, std::string_view text)
{
    painter.drawText(x, y, TEXT_WIDTH, TEXT_HEIGHT, text);
}

}  // namespace

void paint(const BlockGame& game, Painter& painter, Random& random)
{
    painter.setPen(RGB_WHITE);
    painter.drawRect(8, 18, 160, 284);

    for (int c = 0; c < WELL_COLUMNS; ++c)
        for (int r = 0; r < WELL_ROWS; ++r)
            if (game.well[c][r].filled == 1)
                drawBlock(painter, WELL_ORIGIN_X, WELL_ORIGIN_Y, c, r);

    drawLabel(painter, 176, 25, "Next");

    for (int k = 0; k < PIECE_CELLS; ++k) {
        const BlockCell& falling = game.current.cells[k];
        if (falling.filled == 1)
            drawBlock(painter, WELL_ORIGIN_X, WELL_ORIGIN_Y, falling.column, falling.row);
        const BlockCell& preview = game.next.cells[k];
        if (preview.filled == 1)
            drawBlock(painter, PREVIEW_ORIGIN_X, PREVIEW_ORIGIN_Y, preview.column, preview.row);
    }

    drawLabel(painter, 176, 119, "Score");
    drawLabel(painter, 176, 149, formatInt(game.score, 5).view());
    drawLabel(painter, 176, 189, "Level");
    drawLabel(painter, 184, 219, formatInt(game.level, 3).view());

    drawStatusOverlay(painter, game.state, BLOCK_BANNER_ANCHORS, random);
}
