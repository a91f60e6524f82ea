// The level rule: (50 L + 100) L points finish level L; the new level is score / (50 L + 100) + 1.
#include <gtest/gtest.h>

#include "games/snake/scoring.h"

using namespace snake;

namespace {

struct ScoreCase {
    int32_t level;
    int32_t scoreBefore;
    int32_t levelAfter;
    GameState stateAfter;
};

class SnakeScoring : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(SnakeScoring, OneFoodAddsTenAndAppliesTheLevelRule)
{
    const ScoreCase c = GetParam();
    SnakeGame game{};
    game.state = STATE_RUNNING;
    game.level = c.level;
    game.score = c.scoreBefore;
    addFoodScore(game);
    EXPECT_EQ(game.score, c.scoreBefore + 10);
    EXPECT_EQ(game.level, c.levelAfter);
    EXPECT_EQ(game.state, c.stateAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, SnakeScoring,
    ::testing::Values(ScoreCase{1, 130, 1, STATE_RUNNING},     // 140 < 150
                      ScoreCase{1, 140, 2, STATE_LEVEL_UP},    // the fifteenth food
                      ScoreCase{2, 380, 2, STATE_RUNNING},     // 390 < 400
                      ScoreCase{2, 390, 3, STATE_LEVEL_UP},    // 400 / 200 + 1
                      ScoreCase{3, 740, 4, STATE_LEVEL_UP},    // 750 / 250 + 1
                      ScoreCase{8, 3990, 9, STATE_LEVEL_UP},   // 4000 / 500 + 1
                      ScoreCase{9, 4930, 9, STATE_RUNNING},    // 4940 < 4950
                      ScoreCase{9, 4940, 9, STATE_WON},        // past level 9
                      ScoreCase{9, 0, 9, STATE_RUNNING},       // level raised by key at score 0
                      ScoreCase{1, 1000, 7, STATE_LEVEL_UP},   // level lowered by key: 1010 / 150 + 1
                      ScoreCase{1, 1330, 9, STATE_LEVEL_UP},   // 1340 / 150 + 1
                      ScoreCase{1, 1340, 9, STATE_WON}));      // 1350 / 150 + 1 = 10

}  // namespace
