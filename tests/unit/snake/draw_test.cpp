// Snake drawing: the two frames, white-outlined blue cells for body and food, the status line, banners.
#include <gtest/gtest.h>

#include <array>

#include "common/recording_painter.h"
#include "unit/drawn.h"
#include "snake_test_support.h"

namespace {

// A cell as it shows: a white 15 x 15 outline around a blue 13 x 13 inside.
void addCell(std::set<drawn::Item>& outlines, drawn::Pixels& blue, Cell c)
{
    outlines.insert({cellX(c.column), cellY(c.row), 15, 15, RGB_WHITE, ""});
    drawn::addBox(blue, cellX(c.column) + 1, cellY(c.row) + 1, 13, 13);
}

TEST_F(SnakeTest, FreshBoardDrawsFramesSnakeFoodAndStatusLine)
{
    moveFoodTo(game, {9, 7});
    RecordingPainter painter;
    paint(game, painter);

    // The two white frames, the three body cells (tail to head) and the food: nothing else.
    std::set<drawn::Item> outlines = {{14, 39, 212, 272, RGB_WHITE, ""}, {12, 37, 216, 276, RGB_WHITE, ""}};
    drawn::Pixels blue;
    for (Cell c : {Cell{2, 3}, Cell{3, 3}, Cell{4, 3}, Cell{9, 7}})
        addCell(outlines, blue, c);
    EXPECT_EQ(drawn::items(painter, PaintOp::Rect), outlines);
    EXPECT_EQ(drawn::filled(painter, RGB_BLUE), blue);
    for (const auto& f : painter.of(PaintOp::Fill))
        EXPECT_EQ(f.colour, RGB_BLUE);

    const std::set<drawn::Item> line = {{45, 10, 180, 22, RGB_WHITE, "Level:  1  Score:    0"}};
    EXPECT_EQ(drawn::items(painter, PaintOp::Text), line);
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
    // The status line and the banner, drawn last, and the banner's circles.
    const auto texts = painter.of(PaintOp::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, c.text) << "the banner comes last";
    const std::set<drawn::Item> shown = {{45, 10, 180, 22, RGB_WHITE, texts.front().text}, {c.x, 150, 100, 22, RGB_WHITE, c.text}};
    EXPECT_EQ(drawn::items(painter, PaintOp::Text), shown);
    EXPECT_EQ(drawn::items(painter, PaintOp::Ellipse).size(), c.circles) << "distinct circles";
}

INSTANTIATE_TEST_SUITE_P(States, SnakeBanner,
                         ::testing::Values(BannerCase{STATE_GAME_OVER, "GAME OVER", 80, 0},
                                           BannerCase{STATE_PAUSED, "PAUSE", 100, 0},
                                           BannerCase{STATE_WON, "YOU WIN", 80, 15},
                                           BannerCase{STATE_LEVEL_UP, "LEVEL UP", 80, 5}));

}  // namespace
