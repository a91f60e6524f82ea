// Clicks through pelmora-replay give the frames of the keys they stand for: menu entries, Mine's cells on both boards, PBox's walks and pushes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/layout.h"
#include "replay/replay_harness.h"
#include "unit/mine/deal_model.h"

namespace {

// Plays both scripts, each a list of steps that ends in "tick\nshot N.png\n" for shots 0, 1, ...;
// every shot of the clicks must equal the same shot of the keys.
void expectSameFrames(const std::vector<std::string>& clicks, const std::vector<std::string>& keys,
                      const std::string& prefix = "")
{
    ASSERT_EQ(clicks.size(), keys.size());
    std::string a = prefix, b = prefix;
    for (size_t i = 0; i < clicks.size(); ++i) {
        a += clicks[i] + "\ntick\nshot " + std::to_string(i) + ".png\n";
        b += keys[i] + "\ntick\nshot " + std::to_string(i) + ".png\n";
    }
    const ReplayResult byClicks = runReplay(a);
    const ReplayResult byKeys = runReplay(b);
    ASSERT_EQ(byClicks.status, 0) << byClicks.error;
    ASSERT_EQ(byKeys.status, 0) << byKeys.error;
    EXPECT_EQ(byClicks.output, byKeys.output);
    for (size_t i = 0; i < clicks.size(); ++i) {
        const std::string name = std::to_string(i) + ".png";
        EXPECT_TRUE(sameBox(byClicks.shots.at(name), byKeys.shots.at(name), 0, 0, 240, 320))
            << "step " << i << ": '" << clicks[i] << "' against '" << keys[i] << "'";
    }
}

std::string arrows(int fromColumn, int fromRow, int column, int row)
{
    return "key" + walk(fromColumn, fromRow, column, row);
}

std::string click(const char* kind, int x, int y)
{
    return std::string(kind) + " " + std::to_string(x) + " " + std::to_string(y);
}

TEST(MenuClicks, AnIconOrANameStartsItsGameNothingElseDoes)
{
    // From entry 1 to Mine (entry 5) the way that leaves the level keys' gesture alone: Left past
    // the last entry and on to Mine (one Left with five games).
    std::string toMine = "key";
    for (int entry = MENU_ENTRY_COUNT + 1; entry > 5; --entry)
        toMine += " Left";
    // The gesture half done before the clicks: it must still finish with keys afterwards.
    expectSameFrames({"key Right Left Right Left", click("click", 5, 5), click("click", 120, 300),
                      click("click", 130, 180), "key F11", click("click", 60, 150), "key F11",
                      click("click", 40, 95), "key F11", "key Right Left Right Left Right Left Right"},
                     {"key Right Left Right Left", "", "", toMine + " Return", "key F11",
                      "key Left Return", "key F11", "key Up Return", "key F11",
                      "key Right Left Right Left Right Left Right"});
}

TEST(MineClicks, OpenAndMarkLikeTheirKeysOnTheSmallBoard)
{
    // The first board: open a cell without a mine, mark a mine; the board's edges and beyond.
    seedRandom(1);
    const mine_model::Board board = mine_model::deal(MINE_LEVEL1_SIZE, MINE_LEVEL1_MINES);
    const std::vector<mine_model::Cell> mines = mine_model::mines(board);
    ASSERT_FALSE(mines.empty());
    int safeColumn = -1, safeRow = -1;
    for (int c = 8; c >= 0 && safeColumn < 0; --c)
        if (board.values[c][8 - c] != MINE) {
            safeColumn = c;
            safeRow = 8 - c;
        }
    ASSERT_GE(safeColumn, 0);
    const auto centre = [](int column, int row) {
        return std::pair{43 + 17 * column + 8, 83 + 17 * row + 8};
    };
    const auto [sx, sy] = centre(safeColumn, safeRow);
    const auto [mx, my] = centre(mines[0].column, mines[0].row);
    expectSameFrames({click("rclick", mx, my), click("click", sx, sy), click("click", 42, 83), click("rclick", 196, 235),
                      click("rclick", 195, 235), click("rclick", 43, 83), click("rclick", mx, my)},
                     {arrows(0, 0, mines[0].column, mines[0].row) + " Backspace",
                      arrows(mines[0].column, mines[0].row, safeColumn, safeRow) + " Return", "", "",
                      arrows(safeColumn, safeRow, 8, 8) + " Backspace", arrows(8, 8, 0, 0) + " Backspace",
                      arrows(0, 0, mines[0].column, mines[0].row) + " Backspace"},
                     "key Down Right Return\ntick\n");
}

TEST(MineClicks, TheLargeBoardsCornersAndBeyond)
{
    const std::string toLevelTwo = std::string(LEVEL_KEYS_ON) + "key Down Right Return Prior\ntick\n";
    expectSameFrames({click("rclick", 238, 278), click("rclick", 239, 278), click("rclick", 238, 279),
                      click("rclick", 1, 41), click("rclick", 0, 41), click("rclick", 1, 278), click("rclick", 238, 41)},
                     {arrows(0, 0, 13, 13) + " Backspace", "", "", arrows(13, 13, 0, 0) + " Backspace",
                      "", arrows(0, 0, 0, 13) + " Backspace", arrows(0, 13, 13, 0) + " Backspace"},
                     toLevelTwo);
}

int cellCentreX(int column) { return 7 + 15 * column + 7; }
int cellCentreY(int row) { return 47 + 15 * row + 7; }

TEST(PBoxClicks, PushesTheBoxNextToThePlayerAndIgnoresWhatItCannotReach)
{
    // Level 1: the player at (8, 6) walled in by boxes; only (8, 7) below is open.
    expectSameFrames({click("click", cellCentreX(6), cellCentreY(6)), click("click", cellCentreX(9), cellCentreY(6)),
                      click("click", cellCentreX(7), cellCentreY(7)), click("click", cellCentreX(8), cellCentreY(5)),
                      click("click", cellCentreX(8), cellCentreY(7)), "key U", "key Y", "key U U"},
                     {"", "", "", "key Up", "key Down Down", "key U", "key Y", "key U U"},
                     "key Down Return\ntick\n");
}

TEST(PBoxClicks, WalksAroundAWallToTheCellClicked)
{
    // Level 2: from (6, 4) to (8, 9), behind the wall at (9, 8).
    expectSameFrames({click("click", cellCentreX(8), cellCentreY(9)), "key U U U", "key Y Y Y"},
                     {"key Down Right Down Down Right Right Right Down Down Left Left", "key U U U", "key Y Y Y"},
                     std::string(LEVEL_KEYS_ON) + "key Down Return Prior\ntick\n");
}

} // namespace
