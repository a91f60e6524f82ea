// The Block picture: frame, blocks of the well and the falling piece, preview, texts and banners.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/recording_painter.h"
#include "tests/unit/block/block_test_support.h"

namespace {

using namespace blocktest;

struct Box {
    int x, y, w, h;
    friend bool operator==(const Box&, const Box&) = default;
};

std::vector<Box> fillsOf(const RecordingPainter& p, Rgb colour)
{
    std::vector<Box> out;
    for (const PaintOp& op : p.of(PaintOp::Fill))
        if (op.colour == colour)
            out.push_back({op.x, op.y, op.w, op.h});
    return out;
}

bool contains(const std::vector<Box>& boxes, Box b) { return std::find(boxes.begin(), boxes.end(), b) != boxes.end(); }

class BlockPaint : public ::testing::Test {
protected:
    BlockGame g = freshGame();
    RecordingPainter painter;

    void SetUp() override
    {
        g.well[0][0].filled = 1;
        g.well[11][19].filled = 1;
        g.well[3][7].filled = 1;
        placeCurrent(g, 4, 0, 7, 10);  // upright bar in column 8, rows 10 to 13
        g.next.shape = 4;
        g.next.rotation = 1;  // lying bar in row 1, columns 4 to 7
        fillPiece(g.next);
        g.score = 100;
        g.level = 3;
        g.needsRepaint = true;
    }
};

TEST_F(BlockPaint, WellAndFallingBlocksAreCyanRimsAroundBlueCoresInsideTheFrame)
{
    paint(g, painter);
    ASSERT_FALSE(painter.ops.empty());
    EXPECT_EQ(painter.ops[0].kind, PaintOp::SetPen);
    EXPECT_EQ(painter.ops[0].colour, RGB_WHITE);
    const auto rects = painter.of(PaintOp::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ((Box{rects[0].x, rects[0].y, rects[0].w, rects[0].h}), (Box{8, 18, 160, 284}));
    EXPECT_EQ(rects[0].colour, RGB_WHITE);

    const auto cyan = fillsOf(painter, RGB_CYAN);
    const auto blue = fillsOf(painter, RGB_BLUE);
    std::vector<std::pair<int, int>> wellBlocks{{0, 0}, {11, 19}, {3, 7}, {8, 10}, {8, 11}, {8, 12}, {8, 13}};
    for (auto [c, r] : wellBlocks) {
        EXPECT_TRUE(contains(cyan, Box{10 + 13 * c, 20 + 14 * r, 13, 14})) << c << "," << r;
        EXPECT_TRUE(contains(blue, Box{11 + 13 * c, 21 + 14 * r, 11, 12})) << c << "," << r;
    }
    // Corner blocks touch neither the frame's left/top nor its right/bottom outline.
    EXPECT_TRUE(contains(cyan, Box{10, 20, 13, 14}));
    EXPECT_TRUE(contains(cyan, Box{153, 286, 13, 14}));
    EXPECT_EQ(cyan.size(), wellBlocks.size() + 4);
    EXPECT_EQ(blue.size(), wellBlocks.size() + 4);
}

TEST_F(BlockPaint, ThePreviewStandsBesideTheWell)
{
    paint(g, painter);
    const auto cyan = fillsOf(painter, RGB_CYAN);
    const auto blue = fillsOf(painter, RGB_BLUE);
    for (int c = 4; c <= 7; ++c) {
        EXPECT_TRUE(contains(cyan, Box{124 + 13 * c, 55 + 14 * 1, 13, 14})) << c;
        EXPECT_TRUE(contains(blue, Box{125 + 13 * c, 56 + 14 * 1, 11, 12})) << c;
    }
    EXPECT_TRUE(contains(cyan, Box{176, 69, 13, 14}));
    EXPECT_TRUE(contains(cyan, Box{215, 69, 13, 14}));  // ends at x 227
}

TEST_F(BlockPaint, TextsSitInTheirBoxesWithPaddedNumbers)
{
    paint(g, painter);
    struct Expected {
        const char* text;
        Box box;
    };
    const Expected expected[] = {{"Next", {176, 25, 60, 22}},   {"Score", {176, 119, 60, 22}},
                                 {"  100", {176, 149, 60, 22}}, {"Level", {176, 189, 60, 22}},
                                 {"  3", {184, 219, 60, 22}}};
    const auto texts = painter.of(PaintOp::Text);
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ((Box{texts[i].x, texts[i].y, texts[i].w, texts[i].h}), expected[i].box) << expected[i].text;
        EXPECT_EQ(texts[i].colour, RGB_WHITE);
    }
}

struct BannerCase {
    GameState state;
    const char* text;
    int x;
    std::size_t circles;
};

class BlockBanner : public BlockPaint, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BlockBanner, ComesLastOverTheBoardAtTheBlockAnchors)
{
    const BannerCase c = GetParam();
    g.state = c.state;
    paint(g, painter);
    const auto texts = painter.of(PaintOp::Text);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts.back().text, c.text);
    EXPECT_EQ((Box{texts.back().x, texts.back().y, texts.back().w, texts.back().h}), (Box{c.x, 139, 100, 22}));
    EXPECT_EQ(painter.of(PaintOp::Ellipse).size(), c.circles);
    EXPECT_EQ(fillsOf(painter, RGB_CYAN).size(), 11u) << "the board is drawn in every state";
}

INSTANTIATE_TEST_SUITE_P(States, BlockBanner,
                         ::testing::Values(BannerCase{STATE_GAME_OVER, "GAME OVER", 40, 0},
                                           BannerCase{STATE_PAUSED, "PAUSE", 60, 0},
                                           BannerCase{STATE_WON, "YOU WIN", 45, 15},
                                           BannerCase{STATE_LEVEL_UP, "LEVEL UP", 45, 5}));

TEST_F(BlockPaint, RunningGameDrawsNoBanner)
{
    paint(g, painter);
    EXPECT_FALSE(painter.hasText("GAME OVER"));
    EXPECT_FALSE(painter.hasText("PAUSE"));
    EXPECT_TRUE(painter.of(PaintOp::Ellipse).empty());
}

}  // namespace
