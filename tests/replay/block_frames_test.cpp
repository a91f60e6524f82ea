// Golden frames of Block through the real shell: the first piece and preview, a row removal, GAME OVER.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "unit/test_random.h"
#include "games/block/piece.h"
#include "replay/replay_harness.h"

using namespace block;

namespace {

// Block is the menu's first entry, highlighted at start.
constexpr const char* LAUNCH_BLOCK = "key Return\n";

int wellX(int column) { return 10 + 13 * column; }
int wellY(int row) { return 20 + 14 * row; }
int previewX(int column) { return 124 + 13 * column; }
int previewY(int row) { return 55 + 14 * row; }

// A block: a one-pixel cyan rim of 13 x 14 around a blue 11 x 12 core.
bool blockAt(const Picture& f, int x, int y)
{
    return outlineIs(f, x, y, 13, 14, RGB_CYAN) && outlineIs(f, x + 1, y + 1, 11, 12, RGB_BLUE) &&
           pixelAt(f, x + 6, y + 7) == RGB_BLUE;
}

// Nothing drawn over the black background of a missing gamebg.png.
bool emptyAt(const Picture& f, int x, int y) { return countColour(f, x, y, 13, 14, RGB_BLACK) == 13 * 14; }

std::string repeated(const char* word, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += std::string(" ") + word;
    return s;
}

struct Piece {
    int shape, rotation;
    friend bool operator==(const Piece&, const Piece&) = default;
};

// The falling pieces of a fresh process in order: the L in the rotation of the second draw,
// the preview of the first draw in rotation 0, then one (shape, rotation) draw pair per lock.
std::vector<Piece> fallingPieces(int count)
{
    seedRandom(1);
    const int previewShape = nextRandom() % 7;
    const int firstRotation = nextRandom() % 4;
    std::vector<Piece> pieces{{0, firstRotation}, {previewShape, 0}};
    while (int(pieces.size()) < count) {
        const int shape = nextRandom() % 7;
        pieces.push_back({shape, nextRandom() % 4});
    }
    return pieces;
}

TEST(BlockFrames, FreshRunShowsTheLAtTheTopAndThePreviewBesideTheWell)
{
    const ReplayResult r = runReplay(std::string(LAUNCH_BLOCK) + "tick\nshot first.png\n");
    ASSERT_EQ(r.status, 0);
    const Picture& f = r.shots.at("first.png");
    EXPECT_TRUE(outlineIs(f, 8, 18, 160, 284, RGB_WHITE));
    EXPECT_EQ(pixelAt(f, 9, 19), RGB_BLACK);
    EXPECT_EQ(pixelAt(f, 7, 17), RGB_BLACK);

    const std::vector<Piece> pieces = fallingPieces(2);
    const Piece first = pieces[0], preview = pieces[1];
    for (int i = 0; i < BOX_SIZE; ++i)
        for (int j = 0; j < BOX_SIZE; ++j) {
            const bool inFirst = blockShapes[first.shape][first.rotation][j][i] == 1;
            EXPECT_EQ(blockAt(f, wellX(4 + i), wellY(j)), inFirst) << "well box cell " << i << "," << j;
            if (!inFirst) {
                EXPECT_TRUE(emptyAt(f, wellX(4 + i), wellY(j)));
            }
            const bool inPreview = blockShapes[preview.shape][preview.rotation][j][i] == 1;
            EXPECT_EQ(blockAt(f, previewX(4 + i), previewY(j)), inPreview) << "preview cell " << i << "," << j;
        }
    // The rest of the well is empty.
    EXPECT_EQ(countColour(f, 9, 19 + 14 * 4, 158, 282 - 14 * 4, RGB_BLACK), 158 * (282 - 14 * 4));
    // Score, level and their labels are white text in their boxes; no banner.
    for (auto [x, y] : {std::pair{176, 25}, {176, 119}, {176, 149}, {176, 189}, {184, 219}})
        EXPECT_GT(countColour(f, x, y, 60, 22, RGB_WHITE), 5) << x << "," << y;
    EXPECT_EQ(countColour(f, 40, 139, 100, 22, RGB_WHITE), 0);
}

TEST(BlockFrames, FivePiecesCompleteTheBottomRowWhichIsRemoved)
{
    // Laid out by hand for the opening pieces of the default sequence.
    const std::vector<Piece> expectedOpening{{0, 2}, {1, 0}, {2, 3}, {1, 3}, {3, 0}, {1, 1}};
    ASSERT_EQ(fallingPieces(6), expectedOpening) << "the script below is laid out for these pieces";

    // Each line turns and shifts a piece at the top, queues exactly the drops that bring it to
    // rest, and the step that performs them locks it.
    std::string script = LAUNCH_BLOCK;
    script += "key Up" + repeated("Left", 4) + repeated("Down", 18) + "\ntick 5\n";  // L lying: columns 0-2
    script += "key" + repeated("Left", 2) + repeated("Down", 18) + "\ntick 5\n";     // T: columns 3-5
    script += "key Right" + repeated("Down", 18) + "\ntick 5\n";                     // O: columns 6-7
    script += "key Up" + repeated("Right", 3) + repeated("Down", 18) + "\ntick 5\nshot before.png\n";  // T: 8-10
    script += "key" + repeated("Right", 5) + repeated("Down", 17) + "\ntick 5\nshot after.png\n";      // S: 11
    const ReplayResult r = runReplay(script);
    ASSERT_EQ(r.status, 0);

    const Picture& before = r.shots.at("before.png");
    for (int c = 0; c < 11; ++c)
        EXPECT_TRUE(blockAt(before, wellX(c), wellY(19))) << "before, column " << c;
    EXPECT_TRUE(emptyAt(before, wellX(11), wellY(19)));

    // After the removal the row above has come down: the tops of L, T, O, T and S in row 19,
    // the top of the S in row 18.
    const Picture& after = r.shots.at("after.png");
    const std::vector<int> bottom{2, 4, 6, 7, 9, 10, 11};
    for (int c = 0; c < 12; ++c) {
        const bool filled = std::find(bottom.begin(), bottom.end(), c) != bottom.end();
        EXPECT_EQ(blockAt(after, wellX(c), wellY(19)), filled) << "after, row 19 column " << c;
        EXPECT_EQ(blockAt(after, wellX(c), wellY(18)), c == 10) << "after, row 18 column " << c;
        if (c != 10) {
            EXPECT_TRUE(emptyAt(after, wellX(c), wellY(18))) << c;
        }
    }
    // The next T stands at the top in rotation 1: box column 2 in rows 0 to 2, box column 3 in row 1.
    for (auto [c, row] : {std::pair{6, 0}, {6, 1}, {6, 2}, {7, 1}})
        EXPECT_TRUE(blockAt(after, wellX(c), wellY(row))) << c << "," << row;
    // The score text changed from "    0" to "  100".
    EXPECT_FALSE(sameBox(before, after, 176, 149, 60, 22));
    EXPECT_TRUE(sameBox(before, after, 176, 119, 60, 22));
}

TEST(BlockFrames, PiecesDroppedStraightDownEndInGameOver)
{
    const std::string script =
        std::string(LAUNCH_BLOCK) + "tick\nshot running.png\nkey" + repeated("Down", 400) + "\ntick 5\nshot over.png\n";
    const ReplayResult r = runReplay(script);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(countColour(r.shots.at("running.png"), 40, 139, 100, 22, RGB_WHITE), 0);
    const Picture& f = r.shots.at("over.png");
    // The stack in the middle columns reaches row 0; the white banner text lies over it.
    int topBlocks = 0;
    for (int c = 4; c <= 7; ++c)
        topBlocks += blockAt(f, wellX(c), wellY(0)) ? 1 : 0;
    EXPECT_GT(topBlocks, 0);
    EXPECT_GT(countColour(f, 40, 139, 100, 22, RGB_WHITE), 30);
    EXPECT_TRUE(outlineIs(f, 8, 18, 160, 284, RGB_WHITE));
    // More steps change nothing: the game has ended.
    const ReplayResult later = runReplay(script + "tick 50\nkey Left Up\ntick 5\n");
    EXPECT_TRUE(sameBox(later.last, f, 0, 0, Picture::width, Picture::height));
}

}  // namespace
