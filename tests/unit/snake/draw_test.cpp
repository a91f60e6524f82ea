// Snake drawing: the two frames, white-outlined blue cells for body and food, the status line, banners.
#include <gtest/gtest.h>

#include <array>

#include "common/recording_painter.h"
#include "snake_test_support.h"

namespace {

// Paints a SnakeGame into a RecordingPainter and checks the recorded operations: kind, place,
// size, colour and text. Order matters as well, since cells are drawn from tail to head with the
// food after them, and a banner comes after the status line. Tests set food, score or state
// directly on the record, so no play is needed to reach a picture.
void expectCell(const std::vector<PaintOp>& ops, size_t at, Cell c)
{
    ASSERT_LT(at + 1, ops.size());
    const PaintOp& outline = ops[at];
    const PaintOp& inside = ops[at + 1];
    EXPECT_EQ(outline.kind, PaintOp::Rect) << c;
    EXPECT_EQ(outline.colour, RGB_WHITE) << c;
    EXPECT_EQ(outline.x, cellX(c.column)) << c;
    EXPECT_EQ(outline.y, cellY(c.row)) << c;
    EXPECT_EQ(outline.w, 15);
    EXPECT_EQ(outline.h, 15);
    EXPECT_EQ(inside.kind, PaintOp::Fill) << c;
    EXPECT_EQ(inside.colour, RGB_BLUE) << c;
    // The fill lies one pixel inside the outline on every side, hence 15 - 2 = 13.
    EXPECT_EQ(inside.x, cellX(c.column) + 1);
    EXPECT_EQ(inside.y, cellY(c.row) + 1);
    EXPECT_EQ(inside.w, 13);
    EXPECT_EQ(inside.h, 13);
}

TEST_F(SnakeTest, FreshBoardDrawsFramesSnakeFoodAndStatusLine)
{
    // Fixes the food's place, which the game otherwise draws at random.
    moveFoodTo(game, {9, 7});
    RecordingPainter painter;
    paint(game, painter);

    const auto rects = painter.of(PaintOp::Rect);
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(rects[0].colour, RGB_WHITE);
    EXPECT_EQ((std::array{rects[0].x, rects[0].y, rects[0].w, rects[0].h}), (std::array{14, 39, 212, 272}));
    // The second frame lies two pixels outside the first on each side: 14 - 2 = 12 and 212 + 4 =
    // 216.
    EXPECT_EQ((std::array{rects[1].x, rects[1].y, rects[1].w, rects[1].h}), (std::array{12, 37, 216, 276}));

    std::vector<PaintOp> cells;
    // The width of 15 keeps the cells' outlines and leaves out the two frames, which are over 200
    // wide.
    for (const PaintOp& op : painter.ops)
        if ((op.kind == PaintOp::Rect && op.w == 15) || op.kind == PaintOp::Fill)
            cells.push_back(op);
    ASSERT_EQ(cells.size(), 8u) << "three body cells and the food";
    const Cell order[] = {{2, 3}, {3, 3}, {4, 3}, {9, 7}};  // tail to head, then the food
    // Each cell takes two operations, outline then fill, so cell i starts at 2 * i: the food, i =
    // 3, at 6.
    for (size_t i = 0; i < 4; ++i)
        expectCell(cells, 2 * i, order[i]);

    const auto texts = painter.of(PaintOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Level:  1  Score:    0");
    EXPECT_EQ((std::array{texts[0].x, texts[0].y, texts[0].w, texts[0].h}), (std::array{45, 10, 180, 22}));
    EXPECT_EQ(texts[0].colour, RGB_WHITE);
    EXPECT_TRUE(painter.of(PaintOp::Ellipse).empty());
}

TEST_F(SnakeTest, StatusLinePadsLevelAndScore)
{
    // The level is padded to two places and the score to four: 4950 fills its places, while 40
    // gets two spaces more.
    const struct {
        int32_t level, score;
        const char* text;
    } cases[] = {{9, 4950, "Level:  9  Score: 4950"}, {3, 40, "Level:  3  Score:   40"}};
    for (const auto& c : cases) {
        game.level = c.level;
        game.score = c.score;
        RecordingPainter painter;
        paint(game, painter);
        EXPECT_TRUE(painter.hasText(c.text)) << c.text;
    }
}

struct BannerCase {
    GameState state;
    const char* text;
    int x;
    // Ellipses drawn with the banner; only the two states that celebrate have them.
    size_t circles;
};

class SnakeBanner : public SnakeTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(SnakeBanner, DrawsTheStateBannerLastInWhite)
{
    const BannerCase c = GetParam();
    game.state = c.state;
    RecordingPainter painter;
    paint(game, painter);
    const auto texts = painter.of(PaintOp::Text);
    // The status line is still drawn in these states and comes first, which makes the banner
    // texts[1].
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, c.text);
    EXPECT_EQ((std::array{texts[1].x, texts[1].y, texts[1].w, texts[1].h}), (std::array{c.x, 150, 100, 22}));
    EXPECT_EQ(texts[1].colour, RGB_WHITE);
    EXPECT_EQ(painter.of(PaintOp::Ellipse).size(), c.circles);
}

INSTANTIATE_TEST_SUITE_P(States, SnakeBanner,
                         ::testing::Values(BannerCase{STATE_GAME_OVER, "GAME OVER", 80, 0},
                                           BannerCase{STATE_PAUSED, "PAUSE", 100, 0},
                                           BannerCase{STATE_WON, "YOU WIN", 80, 15},
                                           BannerCase{STATE_LEVEL_UP, "LEVEL UP", 80, 5}));

}  // namespace
