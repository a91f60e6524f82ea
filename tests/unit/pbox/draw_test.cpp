// Drawing: frame, cell shapes and colours at their pixels, the player on top, the level line and the banners.
#include <gtest/gtest.h>

#include <cstdlib>

#include "unit/test_random.h"
#include "common/recording_painter.h"
#include "tests/unit/pbox/pbox_boards.h"

namespace {

using pbox_test::boardFromRows;

int cellX(int column) { return 7 + 15 * column; }
int cellY(int row) { return 47 + 15 * row; }

bool sameBox(const PaintOp& op, int x, int y, int w, int h) { return op.x == x && op.y == y && op.w == w && op.h == h; }

int countOps(const RecordingPainter& p, PaintOp::Kind kind, int x, int y, int w, int h, Rgb colour)
{
    int n = 0;
    for (const PaintOp& op : p.ops)
        n += op.kind == kind && sameBox(op, x, y, w, h) && op.colour == colour;
    return n;
}

TEST(PBoxPaint, LevelOneDrawsFrameWallsBoxesTargetsPlayerAndLevelLine)
{
    PBoxGame g{};
    reset(g);
    RecordingPainter p;
    paint(g, p);
    ASSERT_GE(p.ops.size(), 3u);
    EXPECT_EQ(p.ops[0].kind, PaintOp::SetPen);
    EXPECT_EQ(p.ops[0].colour, RGB_WHITE);
    EXPECT_TRUE(p.ops[1].kind == PaintOp::Rect && sameBox(p.ops[1], 6, 46, 227, 227) && p.ops[1].colour == RGB_WHITE);
    EXPECT_TRUE(p.ops[2].kind == PaintOp::Rect && sameBox(p.ops[2], 4, 44, 231, 231) && p.ops[2].colour == RGB_WHITE);

    // Every filled rectangle is a wall square or a box; level 1 has 28 walls and 4 boxes.
    const PBoxLevel& l = pboxLevels[1];
    int walls = 0, boxes = 0, targets = 0;
    for (int r = 0; r < PBOX_SIZE; ++r) {
        for (int c = 0; c < PBOX_SIZE; ++c) {
            const int x = cellX(c), y = cellY(r);
            if (l.map[r][c] == CELL_WALL) {
                walls += countOps(p, PaintOp::Fill, x, y, 15, 15, RGB_LIGHT_ORANGE);
            } else if (l.map[r][c] == CELL_BOX) {
                boxes += countOps(p, PaintOp::Fill, x + 1, y + 1, 13, 13, RGB_PURPLE);
                EXPECT_EQ(countOps(p, PaintOp::Rect, x + 1, y + 1, 13, 13, RGB_WHITE), 1) << c << "," << r;
            } else if (l.map[r][c] == CELL_TARGET) {
                targets += countOps(p, PaintOp::Ellipse, x + 1, y + 1, 13, 13, RGB_RED);
            }
        }
    }
    EXPECT_EQ(walls, 28);
    EXPECT_EQ(boxes, 4);
    EXPECT_EQ(targets, 4);
    EXPECT_EQ(p.of(PaintOp::Fill).size(), 32u) << "outside and floor cells draw nothing";

    // The player, then the level line, end the paint of a running game.
    const size_t n = p.ops.size();
    ASSERT_GE(n, 5u);
    const PaintOp& ring = p.ops[n - 4];
    const PaintOp& dot = p.ops[n - 3];
    EXPECT_TRUE(ring.kind == PaintOp::Ellipse && sameBox(ring, cellX(8) + 1, cellY(6) + 1, 13, 13) && ring.colour == RGB_WHITE);
    EXPECT_TRUE(dot.kind == PaintOp::Ellipse && sameBox(dot, cellX(8) + 3, cellY(6) + 3, 9, 9) && dot.colour == RGB_WHITE);
    EXPECT_EQ(p.ops[n - 2].kind, PaintOp::SetPen);
    const PaintOp& text = p.ops[n - 1];
    EXPECT_EQ(text.kind, PaintOp::Text);
    EXPECT_EQ(text.text, "Level:  1");
    EXPECT_TRUE(sameBox(text, 95, 17, 80, 22));
    EXPECT_EQ(text.colour, RGB_WHITE);
}

TEST(PBoxPaint, BoxOnTargetIsTwoGreenRingsAndThePlayerCoversATarget)
{
    PBoxGame g = boardFromRows({"#QX#"});
    RecordingPainter p;
    paint(g, p);
    // Cells (2,1) player on a target and (3,1) box on a target.
    EXPECT_EQ(countOps(p, PaintOp::Ellipse, cellX(3) + 1, cellY(1) + 1, 13, 13, RGB_GREEN), 1);
    EXPECT_EQ(countOps(p, PaintOp::Ellipse, cellX(3) + 3, cellY(1) + 3, 9, 9, RGB_GREEN), 1);
    int red = -1, white = -1;
    for (size_t i = 0; i < p.ops.size(); ++i) {
        const PaintOp& op = p.ops[i];
        if (op.kind == PaintOp::Ellipse && sameBox(op, cellX(2) + 1, cellY(1) + 1, 13, 13))
            (op.colour == RGB_RED ? red : white) = int(i);
    }
    ASSERT_GE(red, 0);
    EXPECT_GT(white, red) << "the player's white ring is drawn over the target's red one";
    EXPECT_TRUE(p.of(PaintOp::Fill).size() == 2u) << "two walls, no box fill";
}

struct BannerCase {
    GameState state;
    const char* text;
    int x;
    size_t circles;
};

class PBoxBanner : public ::testing::TestWithParam<BannerCase> {};

TEST_P(PBoxBanner, ShowsTheStateAtTheGamesAnchors)
{
    const BannerCase& c = GetParam();
    PBoxGame g{};
    reset(g);
    g.level = 11;
    g.state = c.state;
    seedRandom(1);
    RecordingPainter p;
    paint(g, p);
    EXPECT_TRUE(p.hasText("Level: 11"));
    bool found = false;
    for (const PaintOp& op : p.of(PaintOp::Text))
        found = found || (op.text == c.text && sameBox(op, c.x, 57, 100, 22));
    EXPECT_TRUE(found) << c.text;
    // The map draws 4 target rings and 2 player ellipses before the circles.
    EXPECT_EQ(p.of(PaintOp::Ellipse).size(), 6 + c.circles);
}

INSTANTIATE_TEST_SUITE_P(States, PBoxBanner,
                         ::testing::Values(BannerCase{STATE_PAUSED, "PAUSE", 100, 0},
                                           BannerCase{STATE_LEVEL_UP, "LEVEL UP", 80, 5},
                                           BannerCase{STATE_WON, "YOU WIN", 80, 15}));

TEST(PBoxDrawCell, FloorAndUnknownKindsDrawNothing)
{
    for (int kind : {int(CELL_OUTSIDE), int(CELL_FLOOR), 7, -1}) {
        RecordingPainter p;
        drawCell(p, 10, 10, kind);
        EXPECT_TRUE(p.ops.empty()) << kind;
    }
}

} // namespace
