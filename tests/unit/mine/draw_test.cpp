// Mine drawing: frames, cells, cursor, the mines/level line, pens and the banner, on both boards.
#include <gtest/gtest.h>

#include <cstdlib>

#include "unit/test_random.h"
#include "common/recording_painter.h"
#include "games/mine/board.h"
#include "games/mine/mine.h"
#include "mine_boards.h"

using namespace mine;

namespace {

using mine_test::Picture;

struct GeometryCase {
    int level;
    int x0, y0;
    PaintOp innerFrame, outerFrame;
    const char* line;
    int lineY;
    size_t hiddenCells;
};

class MineGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(MineGeometry, FreshBoardDrawsFramesCellsCursorAndLine)
{
    const GeometryCase& t = GetParam();
    seedRandom(1);
    MineGame g{};
    reset(g);
    if (t.level == 2)
        setUpBoard(g, 2);
    RecordingPainter p;
    paint(g, p);

    ASSERT_FALSE(p.ops.empty());
    EXPECT_EQ(p.ops[0].kind, PaintOp::SetPen);
    EXPECT_EQ(p.ops[0].colour, RGB_WHITE);
    const auto rects = p.of(PaintOp::Rect);
    ASSERT_EQ(rects.size(), 3u);  // two frames and the cursor
    for (const auto& [got, want] : {std::pair{rects[0], t.innerFrame}, std::pair{rects[1], t.outerFrame}}) {
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.w, want.w);
        EXPECT_EQ(got.h, want.h);
        EXPECT_EQ(got.colour, RGB_WHITE);
    }

    const auto fills = p.of(PaintOp::Fill);
    ASSERT_EQ(fills.size(), t.hiddenCells);
    // Column-major: the second fill is column 0, row 1; the last the bottom-right cell.
    EXPECT_EQ(fills[0].x, t.x0 + 1);
    EXPECT_EQ(fills[0].y, t.y0 + 1);
    EXPECT_EQ(fills[1].x, t.x0 + 1);
    EXPECT_EQ(fills[1].y, t.y0 + 18);
    const int last = 17 * (g.boardSize - 1) + 1;
    EXPECT_EQ(fills.back().x, t.x0 + last);
    EXPECT_EQ(fills.back().y, t.y0 + last);
    for (const auto& f : fills) {
        EXPECT_EQ(f.w, 15);
        EXPECT_EQ(f.h, 15);
        EXPECT_EQ(f.colour, RGB_LIGHT_ORANGE);
    }

    EXPECT_EQ(rects[2].x, t.x0);
    EXPECT_EQ(rects[2].y, t.y0);
    EXPECT_EQ(rects[2].w, 17);
    EXPECT_EQ(rects[2].h, 17);

    const auto texts = p.of(PaintOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, t.line);
    EXPECT_EQ(texts[0].x, 50);
    EXPECT_EQ(texts[0].y, t.lineY);
    EXPECT_EQ(texts[0].w, 160);
    EXPECT_EQ(texts[0].h, 22);
    EXPECT_EQ(texts[0].colour, RGB_WHITE);
    EXPECT_TRUE(p.of(PaintOp::Ellipse).empty());
}

INSTANTIATE_TEST_SUITE_P(Boards, MineGeometry,
                         ::testing::Values(GeometryCase{1, 43, 83, {PaintOp::Rect, 42, 82, 155, 155, {}, {}},
                                                        {PaintOp::Rect, 40, 80, 159, 159, {}, {}},
                                                        "Mine: 10  Level:  1", 49, 81},
                                           GeometryCase{2, 1, 41, {PaintOp::Rect, 0, 40, 240, 240, {}, {}},
                                                        {PaintOp::Rect, -2, 38, 244, 244, {}, {}},
                                                        "Mine: 35  Level:  2", 7, 196}));

// Column 2 holds a mine at row 1; cells around show counts.
const Picture ONE_MINE_NEAR_TOP = {
    ".........", "..*......", ".........", "....*....", ".........",
    ".........", ".........", ".........", ".........",
};

TEST(MineDraw, EachCoverAndValueHasItsDrawingAndThePenReturnsToWhite)
{
    MineGame g = mine_test::gameWithMines(ONE_MINE_NEAR_TOP);
    // (2,1) open mine, (3,2) open count 2, (0,0) open zero, (5,5) marked, (6,6) wrongly marked.
    mine_test::setCovers(g, {
                                ".########",
                                "##.######",
                                "###.#####",
                                "#########",
                                "#########",
                                "#####F###",
                                "######x##",
                                "#########",
                                "#########",
                            });
    g.cursorColumn = 3;
    g.cursorRow = 2;
    RecordingPainter p;
    paint(g, p);

    // Cells at X = 43 + 17c, Y = 83 + 17r.
    const auto ellipses = p.of(PaintOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0].x, 43 + 34 + 1);
    EXPECT_EQ(ellipses[0].y, 83 + 17 + 1);
    EXPECT_EQ(ellipses[0].w, 15);
    EXPECT_EQ(ellipses[1].x, 43 + 34 + 3);
    EXPECT_EQ(ellipses[1].y, 83 + 17 + 3);
    EXPECT_EQ(ellipses[1].w, 11);
    EXPECT_EQ(ellipses[1].h, 11);
    for (const auto& e : ellipses)
        EXPECT_EQ(e.colour, RGB_RED);

    struct TextWant {
        const char* text;
        int x, y;
        Rgb colour;
    };
    const TextWant wanted[] = {
        {" 2", 43 + 51 - 2, 83 + 34 - 2, RGB_GREEN},
        {"+", 43 + 85 + 4, 83 + 85 - 5, RGB_RED},
        {"x", 43 + 102 + 4, 83 + 102 - 5, RGB_RED},
        {"Mine:  8  Level:  1", 50, 49, RGB_WHITE},
    };
    const auto texts = p.of(PaintOp::Text);
    ASSERT_EQ(texts.size(), std::size(wanted)) << "an open zero cell draws nothing";
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, wanted[i].text);
        EXPECT_EQ(texts[i].x, wanted[i].x) << wanted[i].text;
        EXPECT_EQ(texts[i].y, wanted[i].y) << wanted[i].text;
        EXPECT_EQ(texts[i].w, 17 + (i == 3 ? 143 : 0));
        EXPECT_EQ(texts[i].colour, wanted[i].colour) << wanted[i].text;
    }

    // After every coloured drawing the next pen set is white again, and the cursor is white.
    for (size_t i = 0; i < p.ops.size(); ++i) {
        const PaintOp& op = p.ops[i];
        if ((op.kind == PaintOp::Text || op.kind == PaintOp::Ellipse) && !(op.colour == RGB_WHITE)) {
            size_t j = i + 1;
            while (j < p.ops.size() && p.ops[j].kind != PaintOp::SetPen)
                ++j;
            ASSERT_LT(j, p.ops.size());
            EXPECT_EQ(p.ops[j].colour, RGB_WHITE) << "op " << i;
        }
    }
    const auto rects = p.of(PaintOp::Rect);
    ASSERT_EQ(rects.size(), 3u);
    EXPECT_EQ(rects[2].x, 43 + 51);
    EXPECT_EQ(rects[2].y, 83 + 34);
    EXPECT_EQ(rects[2].colour, RGB_WHITE);
    EXPECT_EQ(p.of(PaintOp::Fill).size(), 81u - 5u);
}

struct BannerCase {
    GameState state;
    const char* banner;
    size_t circles;
};

class MineBanner : public ::testing::TestWithParam<BannerCase> {};

TEST_P(MineBanner, BannerComesLastAtTheMineAnchors)
{
    const BannerCase& t = GetParam();
    seedRandom(1);
    MineGame g{};
    reset(g);
    g.state = t.state;
    RecordingPainter p;
    paint(g, p);
    const auto texts = p.of(PaintOp::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, t.banner);
    EXPECT_EQ(texts[1].x, 80);
    EXPECT_EQ(texts[1].y, 150);
    EXPECT_EQ(texts[1].w, 100);
    EXPECT_EQ(texts[1].h, 22);
    EXPECT_EQ(texts[1].colour, RGB_WHITE);
    EXPECT_EQ(p.of(PaintOp::Ellipse).size(), t.circles);
}

INSTANTIATE_TEST_SUITE_P(States, MineBanner,
                         ::testing::Values(BannerCase{STATE_GAME_OVER, "GAME OVER", 0},
                                           BannerCase{STATE_LEVEL_UP, "LEVEL UP", 5},
                                           BannerCase{STATE_WON, "YOU WIN", 15}));

TEST(MineDraw, LevelUpShowsTheFinishedBoardWithTheNextLevelInTheLine)
{
    seedRandom(1);
    MineGame g{};
    reset(g);
    mine_test::markEveryMine(g);
    ASSERT_EQ(g.state, STATE_LEVEL_UP);
    RecordingPainter p;
    paint(g, p);
    EXPECT_TRUE(p.hasText("Mine:  0  Level:  2"));
    EXPECT_EQ(p.of(PaintOp::Rect)[0].w, 155) << "still the 9 x 9 board";
    EXPECT_EQ(p.of(PaintOp::Text).size(), 2u + 10u) << "ten marks, the line and the banner";
}

TEST(MineDraw, LossShowsEveryMineAndTheBanner)
{
    seedRandom(1);
    MineGame g{};
    reset(g);
    const auto mines = mine_test::minesOf(g);
    mine_test::moveCursorTo(g, mines[0].column, mines[0].row);
    handleCommand(g, CMD_SELECT);
    RecordingPainter p;
    paint(g, p);
    EXPECT_EQ(p.of(PaintOp::Ellipse).size(), 2 * mines.size());
    EXPECT_TRUE(p.of(PaintOp::Fill).empty()) << "no hidden cell is left";
    EXPECT_TRUE(p.hasText("GAME OVER"));
}

} // namespace
