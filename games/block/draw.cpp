// Block drawing: the well frame, the blocks, the preview, score and level, then the banner.
#include <bit>
#include <cstdint>

#include "common/format.h"
#include "games/block/block.h"

namespace block {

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

// The well's blocks. A column's blocks stacked on each other are one cyan box with a blue core
// (the painter writes such a pair in one pass) whose rows between the blocks are drawn cyan
// afterwards, one fill for each row boundary's run of side-by-side stacks. The pixels are those of
// a block drawn on its own at every cell, in far fewer calls.
void drawWell(Painter& painter, const BlockWell& well)
{
    static_assert(WELL_COLUMNS <= 16);
    uint16_t filledInRow[WELL_ROWS] = {};
    for (int c = 0; c < WELL_COLUMNS; ++c) {
        for (int r = 0; r < WELL_ROWS;) {
            if (well[c][r].filled != 1) {
                ++r;
                continue;
            }
            int end = r + 1;
            while (end < WELL_ROWS && well[c][end].filled == 1)
                ++end;
            const int x = WELL_ORIGIN_X + BLOCK_WIDTH * c, y = WELL_ORIGIN_Y + BLOCK_HEIGHT * r;
            const int h = BLOCK_HEIGHT * (end - r);
            painter.fillRect(x, y, BLOCK_WIDTH, h, RGB_CYAN);
            painter.fillRect(x + 1, y + 1, BLOCK_WIDTH - 2, h - 2, RGB_BLUE);
            for (int k = r; k < end; ++k)
                filledInRow[k] |= uint16_t(1u << c);
            r = end;
        }
    }
    // A block's bottom row and the top row of the block under it: two cyan rows.
    for (int r = 0; r + 1 < WELL_ROWS; ++r) {
        unsigned stacked = filledInRow[r] & filledInRow[r + 1];
        while (stacked != 0) {
            const int first = std::countr_zero(stacked);
            const int count = std::countr_one(stacked >> first);
            painter.fillRect(WELL_ORIGIN_X + BLOCK_WIDTH * first, WELL_ORIGIN_Y + BLOCK_HEIGHT * r + BLOCK_HEIGHT - 1,
                             BLOCK_WIDTH * count, 2, RGB_CYAN);
            stacked &= ~(((1u << count) - 1) << first);
        }
    }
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

    drawWell(painter, game.well);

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

} // namespace block
