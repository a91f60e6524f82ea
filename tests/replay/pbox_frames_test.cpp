// Golden frames of PBox through the real shell: level 1 played to LEVEL UP, level 2 after one key, replay, hint, every level undone and redone.
#include <gtest/gtest.h>

#include <string>

#include "games/pbox/solver.h"
#include "replay/replay_harness.h"

using namespace pbox;

namespace {

// From the menu's first entry, Down reaches "PBox".
constexpr const char* LAUNCH_PBOX = "key Down Return\ntick\n";

int centreX(int column) { return 7 + 15 * column + 7; }
int centreY(int row) { return 47 + 15 * row + 7; }

std::string keysFor(const std::string& moves)
{
    std::string line = "key";
    for (char m : moves)
        line += m == 'U' ? " Up" : m == 'D' ? " Down" : m == 'L' ? " Left" : " Right";
    return line + "\n";
}

int bannerWhite(const Picture& f) { return countColour(f, 80, 57, 100, 22, RGB_WHITE); }

TEST(PBoxFrames, LevelOneSolvedByKeysShowsLevelUpThenLevelTwoAfterOneKey)
{
    const PBoxSolution s = solvePBoxLevel(1);
    ASSERT_TRUE(s.solved);
    const std::string script = std::string(LAUNCH_PBOX) + "shot start.png\n" + keysFor(s.moves) +
                               "tick\nshot levelup.png\ntick 3\nshot still.png\nkey Up\ntick 2\nshot level2.png\n";
    const ReplayResult r = runReplay(script);
    ASSERT_EQ(r.status, 0) << r.error;

    const Picture& start = r.shots.at("start.png");
    EXPECT_TRUE(outlineIs(start, 6, 46, 227, 227, RGB_WHITE));
    EXPECT_TRUE(outlineIs(start, 4, 44, 231, 231, RGB_WHITE));
    EXPECT_EQ(pixelAt(start, centreX(7), centreY(3)), RGB_LIGHT_ORANGE); // a wall
    EXPECT_EQ(pixelAt(start, centreX(8), centreY(5)), RGB_PURPLE);       // a box
    EXPECT_TRUE(outlineIs(start, centreX(8) - 6, centreY(5) - 6, 13, 13, RGB_WHITE));
    EXPECT_EQ(pixelAt(start, centreX(6), centreY(9)), RGB_LIGHT_ORANGE); // a wall of level 1 only
    EXPECT_GT(countColour(start, 7 + 15 * 8, 47 + 15 * 6, 15, 15, RGB_WHITE), 10); // the player
    EXPECT_GT(countColour(start, 95, 17, 80, 22, RGB_WHITE), 10);                  // "Level:  1"
    EXPECT_EQ(bannerWhite(start), 0);

    const Picture& up = r.shots.at("levelup.png");
    EXPECT_GT(bannerWhite(up), 10) << "LEVEL UP";
    // The finished board stays: every target holds green rings, no purple box is left.
    for (auto [c, row] : {std::pair{8, 4}, {5, 6}, {10, 7}, {7, 9}})
        EXPECT_GT(countColour(up, 7 + 15 * c, 47 + 15 * row, 15, 15, RGB_GREEN), 10) << c << "," << row;
    EXPECT_EQ(countColour(up, 7, 47, 225, 225, RGB_PURPLE), 0);
    EXPECT_GT(bannerWhite(r.shots.at("still.png")), 10) << "LEVEL UP waits for a key";

    const Picture& two = r.shots.at("level2.png");
    EXPECT_EQ(bannerWhite(two), 0);
    EXPECT_EQ(pixelAt(two, centreX(6), centreY(6)), RGB_PURPLE);       // level 2's box at (6, 6)
    EXPECT_NE(pixelAt(two, centreX(6), centreY(9)), RGB_LIGHT_ORANGE); // floor there now
    EXPECT_GT(countColour(two, 7 + 15 * 6, 47 + 15 * 4, 15, 15, RGB_WHITE), 10); // player at (6, 4)
}

TEST(PBoxFrames, BackspaceReplaysTheLevelAndAsteriskShowsTheHint)
{
    // Up pushes the box at (8, 5) onto its target; Backspace puts it back.
    const ReplayResult r = runReplay(std::string(LAUNCH_PBOX) +
                                     "key Up\ntick\nshot pushed.png\nkey Backspace\ntick\nshot replay.png\nkey Asterisk\n");
    ASSERT_EQ(r.status, 0) << r.error;
    const Picture& pushed = r.shots.at("pushed.png");
    EXPECT_GT(countColour(pushed, 7 + 15 * 8, 47 + 15 * 4, 15, 15, RGB_GREEN), 10);
    EXPECT_GT(countColour(pushed, 7 + 15 * 8, 47 + 15 * 5, 15, 15, RGB_WHITE), 10); // the player moved up
    const Picture& replay = r.shots.at("replay.png");
    EXPECT_EQ(pixelAt(replay, centreX(8), centreY(5)), RGB_PURPLE);
    EXPECT_EQ(countColour(replay, 7 + 15 * 8, 47 + 15 * 4, 15, 15, RGB_GREEN), 0);
    EXPECT_GT(countColour(replay, 7 + 15 * 8, 47 + 15 * 4, 15, 15, RGB_RED), 10);
    EXPECT_EQ(r.output, "dialog 提示 | 退格键(删除键):重玩本关\\nU/Ctrl+Z:撤销 Y/Ctrl+Y:重做\nresult=1\n");
}

std::string repeated(const char* key, size_t times)
{
    if (times == 0)
        return "";
    std::string line = "key";
    for (size_t i = 0; i < times; ++i)
        line += std::string(" ") + key;
    return line + "\n";
}

class EveryLevelUndone : public ::testing::TestWithParam<int> {};

// The solution played but for its last step, undone to the start with U and redone with Y,
// then finished: the frames on the way are those of the start and of the plain play, and the
// finished level's frame (LEVEL UP or YOU WIN, with its random circles) that of playing the
// solution straight through.
TEST_P(EveryLevelUndone, GivesTheFramesOfTheStartAndOfThePlainPlay)
{
    const int n = GetParam();
    PBoxSolveOptions quick;
    quick.metric = PBoxMetric::Pushes;
    const PBoxLevel& l = pboxLevels[n];
    quick.fillGoalRoomInOrder = pboxHasGoalRoom(l.map, l.startColumn, l.startRow);
    const PBoxSolution s = solvePBoxLevel(n, quick);
    ASSERT_TRUE(s.solved);
    const std::string toLevel = std::string(LEVEL_KEYS_ON) + "key Down Return\n" + repeated("Prior", n - 1) +
                                "tick\nshot start.png\n";
    const std::string allButLast = s.moves.substr(0, s.moves.size() - 1);
    const std::string last = s.moves.substr(s.moves.size() - 1);

    const ReplayResult straight = runReplay(toLevel + keysFor(s.moves) + "tick\nshot end.png\n");
    const ReplayResult undone = runReplay(toLevel + keysFor(allButLast) + "tick\nshot before.png\n" +
                                          repeated("U", allButLast.size()) + "tick\nshot undone.png\n" +
                                          repeated("Y", allButLast.size()) + "tick\nshot redone.png\n" +
                                          keysFor(last) + "tick\nshot end.png\n");
    ASSERT_EQ(straight.status, 0) << straight.error;
    ASSERT_EQ(undone.status, 0) << undone.error;
    const auto same = [](const Picture& a, const Picture& b) { return sameBox(a, b, 0, 0, 240, 320); };
    EXPECT_FALSE(same(undone.shots.at("before.png"), undone.shots.at("start.png"))) << "the play moved boxes";
    EXPECT_TRUE(same(undone.shots.at("undone.png"), undone.shots.at("start.png"))) << "level " << n;
    EXPECT_TRUE(same(undone.shots.at("redone.png"), undone.shots.at("before.png"))) << "level " << n;
    EXPECT_TRUE(same(undone.shots.at("end.png"), straight.shots.at("end.png"))) << "level " << n;
    EXPECT_GT(bannerWhite(undone.shots.at("end.png")), 10) << "LEVEL UP or YOU WIN";
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelUndone, ::testing::Range(1, PBOX_LEVEL_COUNT + 1));

} // namespace
