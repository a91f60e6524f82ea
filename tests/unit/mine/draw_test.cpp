// Mine drawing: frames, cells, cursor, the mines/level line, pens and the banner, on both boards.
#include <gtest/gtest.h>

#include <cstdlib>

#include "unit/drawn.h"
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
    // The outlines: the two frames and the cursor on the first cell, all white.
    const std::set<drawn::Item> outlines = {
        {t.innerFrame.x, t.innerFrame.y, t.innerFrame.w, t.innerFrame.h, RGB_WHITE, ""},
        {t.outerFrame.x, t.outerFrame.y, t.outerFrame.w, t.outerFrame.h, RGB_WHITE, ""},
        {t.x0, t.y0, 17, 17, RGB_WHITE, ""},
    };
    EXPECT_EQ(drawn::items(p, PaintOp::Rect), outlines);

    // Every cell hidden: its 15 x 15 inside light orange, and nothing else filled.
    drawn::Pixels hidden;
    for (int c = 0; c < g.boardSize; ++c)
        for (int r = 0; r < g.boardSize; ++r)
            drawn::addBox(hidden, t.x0 + 17 * c + 1, t.y0 + 17 * r + 1, 15, 15);
    EXPECT_EQ(hidden.size(), t.hiddenCells * 225);
    EXPECT_EQ(drawn::filled(p, RGB_LIGHT_ORANGE), hidden);
    for (const auto& f : p.of(PaintOp::Fill))
        EXPECT_EQ(f.colour, RGB_LIGHT_ORANGE);

    const std::set<drawn::Item> line = {{50, t.lineY, 160, 22, RGB_WHITE, t.line}};
    EXPECT_EQ(drawn::items(p, PaintOp::Text), line);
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

    // Cells at X = 43 + 17c, Y = 83 + 17r. The open mine: two red rings.
    const std::set<drawn::Item> rings = {{43 + 34 + 1, 83 + 17 + 1, 15, 15, RGB_RED, ""},
                                         {43 + 34 + 3, 83 + 17 + 3, 11, 11, RGB_RED, ""}};
    EXPECT_EQ(drawn::items(p, PaintOp::Ellipse), rings);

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
    // Exactly these texts (an open zero cell draws nothing), each in its cell's 17-pixel box or
    // the line's.
    std::set<drawn::Item> texts;
    for (const TextWant& w : wanted) {
        const bool isLine = w.colour == RGB_WHITE;
        texts.insert({w.x, w.y, isLine ? 160 : 17, isLine ? 22 : 17, w.colour, w.text});
    }
    std::set<drawn::Item> shownTexts = drawn::items(p, PaintOp::Text);
    EXPECT_EQ(shownTexts, texts);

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
    // The cursor, white, on (3, 2), beside the two frames.
    const std::set<drawn::Item> outlines = drawn::items(p, PaintOp::Rect);
    EXPECT_EQ(outlines.size(), 3u) << "the two frames and the cursor, nothing else outlined";
    EXPECT_TRUE(outlines.count({43 + 51, 83 + 34, 17, 17, RGB_WHITE, ""}));
    // The hidden cells filled, the open and marked ones not.
    const Picture covers = {".########", "##.######", "###.#####", "#########", "#########",
                            "#####F###", "######x##", "#########", "#########"};
    drawn::Pixels hidden;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (covers[r][c] == '#')
                drawn::addBox(hidden, 43 + 17 * c + 1, 83 + 17 * r + 1, 15, 15);
    EXPECT_EQ(drawn::filled(p, RGB_LIGHT_ORANGE), hidden);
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
    // The line and the banner, drawn last, and the banner's circles.
    const auto texts = p.of(PaintOp::Text);
    ASSERT_FALSE(texts.empty());
    const drawn::Item banner{80, 150, 100, 22, RGB_WHITE, t.banner};
    EXPECT_EQ((drawn::Item{texts.back().x, texts.back().y, texts.back().w, texts.back().h, texts.back().colour, texts.back().text}), banner);
    const std::set<drawn::Item> shown = {{50, 49, 160, 22, RGB_WHITE, "Mine: 10  Level:  1"}, banner};
    EXPECT_EQ(drawn::items(p, PaintOp::Text), shown);
    EXPECT_EQ(drawn::items(p, PaintOp::Ellipse).size(), t.circles) << "distinct circles";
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
    EXPECT_TRUE(drawn::items(p, PaintOp::Rect).count({42, 82, 155, 155, RGB_WHITE, ""})) << "still the 9 x 9 board";
    // A mark on every mine, the line with the next level, the banner: nothing else written.
    std::set<drawn::Item> texts = {{50, 49, 160, 22, RGB_WHITE, "Mine:  0  Level:  2"},
                                   {80, 150, 100, 22, RGB_WHITE, "LEVEL UP"}};
    for (const auto& m : mine_test::minesOf(g))
        texts.insert({43 + 17 * m.column + 4, 83 + 17 * m.row - 5, 17, 17, RGB_RED, "+"});
    EXPECT_EQ(drawn::items(p, PaintOp::Text), texts);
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
    // Every mine shown by its two rings, and no other ring.
    std::set<drawn::Item> rings;
    for (const auto& m : mines) {
        rings.insert({43 + 17 * m.column + 1, 83 + 17 * m.row + 1, 15, 15, RGB_RED, ""});
        rings.insert({43 + 17 * m.column + 3, 83 + 17 * m.row + 3, 11, 11, RGB_RED, ""});
    }
    EXPECT_EQ(drawn::items(p, PaintOp::Ellipse), rings);
    EXPECT_TRUE(p.of(PaintOp::Fill).empty()) << "no hidden cell is left";
    EXPECT_TRUE(p.hasText("GAME OVER"));
}

} // namespace
