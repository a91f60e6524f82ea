// Snake play: the start position, pace, quarter turns, collisions, pause, level keys and restart.
#include <gtest/gtest.h>

#include "snake_test_support.h"

namespace {

const std::vector<Cell> START_BODY{{2, 3}, {3, 3}, {4, 3}};
constexpr Cell FAR_FOOD{8, 12};  // out of the way of every snake laid out below

TEST_F(SnakeTest, ResetStartsShortSnakeInRowThreeHeadingRight)
{
    EXPECT_EQ(game.state, STATE_RUNNING);
    EXPECT_EQ(bodyCells(game), START_BODY);
    EXPECT_EQ(game.head->x, 75);
    EXPECT_EQ(game.head->y, 85);
    EXPECT_EQ(game.tail->x, 45);
    EXPECT_EQ(game.dx, 15);
    EXPECT_EQ(game.dy, 0);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(game.tickCount, 0);
    EXPECT_EQ(game.pauseToggle, 0);
    EXPECT_EQ(game.stepsSinceTurn, 0);
    EXPECT_EQ(game.originX, 15);
    EXPECT_EQ(game.originY, 40);
    EXPECT_EQ(game.frameWidth, 3);
    EXPECT_TRUE(game.needsRepaint);
    ASSERT_NE(game.food, nullptr);
    EXPECT_EQ(invariantViolation(game), "");
}

TEST_F(SnakeTest, FirstStepComesAtFifthTickAndFreesColumnTwo)
{
    moveFoodTo(game, FAR_FOOD);
    for (int i = 1; i <= 4; ++i) {
        game.needsRepaint = false;
        tick(game);
        EXPECT_EQ(game.head->x, 75) << "tick " << i;
        EXPECT_FALSE(game.needsRepaint) << "tick " << i;
    }
    tick(game);
    EXPECT_EQ(game.head->x, 90);
    EXPECT_EQ(game.head->y, 85);
    EXPECT_EQ(bodyCells(game), (std::vector<Cell>{{3, 3}, {4, 3}, {5, 3}}));
    EXPECT_TRUE(game.needsRepaint);
    EXPECT_EQ(game.stepsSinceTurn, 1);
}

struct PaceCase {
    int level;
    int ticksPerMove;
};

class SnakePace : public SnakeTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(SnakePace, MovesOneCellEveryLevelPeriod)
{
    const PaceCase c = GetParam();
    game.level = c.level;
    moveFoodTo(game, FAR_FOOD);
    for (int move = 1; move <= 2; ++move) {
        for (int i = 1; i < c.ticksPerMove; ++i)
            tick(game);
        EXPECT_EQ(bodyCells(game).back(), (Cell{4 + move - 1, 3})) << "early at move " << move;
        tick(game);
        EXPECT_EQ(bodyCells(game).back(), (Cell{4 + move, 3})) << "late at move " << move;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SnakePace,
                         ::testing::Values(PaceCase{1, 5}, PaceCase{2, 4}, PaceCase{3, 3}, PaceCase{4, 3},
                                           PaceCase{5, 2}, PaceCase{6, 2}, PaceCase{7, 1}, PaceCase{8, 1},
                                           PaceCase{9, 1}));

struct TurnCase {
    int32_t dx, dy;
    Command command;
    bool accepted;
    int32_t newDx, newDy;
};

class SnakeTurn : public SnakeTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(SnakeTurn, OnlyQuarterTurnsAreAccepted)
{
    const TurnCase c = GetParam();
    heading(game, c.dx, c.dy);
    game.stepsSinceTurn = 1;
    game.needsRepaint = false;
    handleCommand(game, c.command);
    EXPECT_TRUE(game.needsRepaint);
    if (c.accepted) {
        EXPECT_EQ(game.dx, c.newDx);
        EXPECT_EQ(game.dy, c.newDy);
        EXPECT_EQ(game.stepsSinceTurn, 0);
    } else {
        EXPECT_EQ(game.dx, c.dx);
        EXPECT_EQ(game.dy, c.dy);
        EXPECT_EQ(game.stepsSinceTurn, 1);
    }
    EXPECT_EQ(bodyCells(game), START_BODY) << "a turn moves nothing";
}

INSTANTIATE_TEST_SUITE_P(
    AllDirections, SnakeTurn,
    ::testing::Values(TurnCase{15, 0, CMD_UP, true, 0, -15}, TurnCase{15, 0, CMD_DOWN, true, 0, 15},
                      TurnCase{15, 0, CMD_LEFT, false, 0, 0}, TurnCase{15, 0, CMD_RIGHT, false, 0, 0},
                      TurnCase{-15, 0, CMD_UP, true, 0, -15}, TurnCase{-15, 0, CMD_RIGHT, false, 0, 0},
                      TurnCase{0, -15, CMD_LEFT, true, -15, 0}, TurnCase{0, -15, CMD_RIGHT, true, 15, 0},
                      TurnCase{0, -15, CMD_UP, false, 0, 0}, TurnCase{0, -15, CMD_DOWN, false, 0, 0},
                      TurnCase{0, 15, CMD_RIGHT, true, 15, 0}, TurnCase{0, 15, CMD_UP, false, 0, 0}));

TEST_F(SnakeTest, TurnWaitsForAPlainMove)
{
    moveFoodTo(game, FAR_FOOD);
    handleCommand(game, CMD_UP);
    EXPECT_EQ(game.dy, 0) << "no turn before the first move after reset";
    dueStep(game);
    handleCommand(game, CMD_UP);
    EXPECT_EQ(game.dy, -15);
    handleCommand(game, CMD_LEFT);
    EXPECT_EQ(game.dx, 0) << "a second turn before the next move would reverse the snake";
    dueStep(game);
    EXPECT_EQ(bodyCells(game).back(), (Cell{5, 2}));
    handleCommand(game, CMD_LEFT);
    EXPECT_EQ(game.dx, -15);
}

TEST_F(SnakeTest, EatingIsNoPlainMoveForTheTurnRule)
{
    moveFoodTo(game, {4, 4});
    game.stepsSinceTurn = 1;
    handleCommand(game, CMD_DOWN);
    dueStep(game);
    ASSERT_EQ(bodyCells(game).back(), (Cell{4, 4}));
    ASSERT_EQ(game.score, 10);
    handleCommand(game, CMD_RIGHT);
    EXPECT_EQ(game.dx, 0) << "the step that ate does not count as a move";
    moveFoodTo(game, FAR_FOOD);
    dueStep(game);
    handleCommand(game, CMD_RIGHT);
    EXPECT_EQ(game.dx, 15);
}

struct WallCase {
    const char* name;
    std::vector<Cell> body;
    int32_t dx, dy;
    bool endsGame;
};

class SnakeWall : public SnakeTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(SnakeWall, CellAheadOutsideTheBoardEndsTheGameWithoutMoving)
{
    const WallCase& c = GetParam();
    layOut(game, c.body, FAR_FOOD);
    heading(game, c.dx, c.dy);
    dueStep(game);
    EXPECT_TRUE(game.needsRepaint);
    if (!c.endsGame) {
        EXPECT_EQ(game.state, STATE_RUNNING);
        EXPECT_NE(bodyCells(game), c.body);
        return;
    }
    EXPECT_EQ(game.state, STATE_GAME_OVER);
    EXPECT_EQ(bodyCells(game), c.body) << "the head stays inside the frame";
    game.needsRepaint = false;
    dueStep(game);
    EXPECT_FALSE(game.needsRepaint);
    EXPECT_EQ(bodyCells(game), c.body);
}

INSTANTIATE_TEST_SUITE_P(
    EachEdge, SnakeWall,
    ::testing::Values(WallCase{"right", {{11, 5}, {12, 5}, {13, 5}}, 15, 0, true},
                      WallCase{"left", {{2, 5}, {1, 5}, {0, 5}}, -15, 0, true},
                      WallCase{"top", {{5, 2}, {5, 1}, {5, 0}}, 0, -15, true},
                      WallCase{"bottom", {{5, 15}, {5, 16}, {5, 17}}, 0, 15, true},
                      WallCase{"intoLastColumn", {{10, 5}, {11, 5}, {12, 5}}, 15, 0, false},
                      WallCase{"intoLastRow", {{5, 14}, {5, 15}, {5, 16}}, 0, 15, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A hook whose head, heading up, runs into the body cell (4, 5) that is not the tail.
const std::vector<Cell> HOOK{{3, 5}, {4, 5}, {5, 5}, {5, 6}, {4, 6}};

TEST_F(SnakeTest, RunningIntoTheBodyEndsTheGameOneStepLater)
{
    layOut(game, HOOK, FAR_FOOD);
    heading(game, 0, -15);
    dueStep(game);
    EXPECT_EQ(game.state, STATE_RUNNING) << "the head is drawn on the body cell first";
    EXPECT_EQ(bodyCells(game).back(), (Cell{4, 5}));
    dueStep(game);
    EXPECT_EQ(game.state, STATE_GAME_OVER);
    EXPECT_EQ(bodyCells(game).back(), (Cell{4, 5})) << "the snake does not move on";
}

TEST_F(SnakeTest, FoodAheadOfAHeadOnTheBodyIsEatenFirst)
{
    layOut(game, HOOK, FAR_FOOD);
    heading(game, 0, -15);
    dueStep(game);
    moveFoodTo(game, {4, 4});
    dueStep(game);
    EXPECT_EQ(game.state, STATE_RUNNING);
    EXPECT_EQ(game.score, 10);
    EXPECT_EQ(bodyCells(game), (std::vector<Cell>{{4, 5}, {5, 5}, {5, 6}, {4, 6}, {4, 5}, {4, 4}}));
}

TEST_F(SnakeTest, MovingIntoTheCellTheTailLeavesIsNoCollision)
{
    layOut(game, {{4, 5}, {5, 5}, {5, 6}, {4, 6}}, FAR_FOOD);
    heading(game, 0, -15);
    for (int i = 0; i < 3; ++i)
        dueStep(game);
    EXPECT_EQ(game.state, STATE_RUNNING);
    EXPECT_EQ(bodyCells(game).back(), (Cell{4, 3}));
}

TEST_F(SnakeTest, EatingGrowsAtTheHeadAndScoresTen)
{
    moveFoodTo(game, {5, 3});
    game.stepsSinceTurn = 2;
    dueStep(game);
    EXPECT_EQ(bodyCells(game), (std::vector<Cell>{{2, 3}, {3, 3}, {4, 3}, {5, 3}}));
    EXPECT_EQ(game.score, 10);
    EXPECT_EQ(game.state, STATE_RUNNING);
    EXPECT_EQ(game.stepsSinceTurn, 2);
    EXPECT_TRUE(game.needsRepaint);
    ASSERT_NE(game.food, nullptr);
    EXPECT_EQ(invariantViolation(game), "") << "the new food is on a free food cell";
}

TEST_F(SnakeTest, FifteenthFoodOfLevelOneGivesLevelUpAndAnyKeyStartsLevelTwo)
{
    // Snake heading right from column 4, fed a food straight ahead at each step.
    for (int food = 1; food <= 15; ++food) {
        ASSERT_EQ(game.state, STATE_RUNNING) << "food " << food;
        if (game.head->x + game.dx > cellX(12))
            heading(game, 0, 15);  // room to turn: the body is a straight line
        moveFoodTo(game, cellOf(*game.head));
        game.food->x += game.dx;
        game.food->y += game.dy;
        dueStep(game);
    }
    EXPECT_EQ(game.score, 150);
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.state, STATE_LEVEL_UP);
    ASSERT_NE(game.food, nullptr) << "the next food shows under the banner";

    const std::vector<Cell> grown = bodyCells(game);
    game.needsRepaint = false;
    tick(game);
    EXPECT_EQ(bodyCells(game), grown) << "no move while LEVEL UP shows";
    dueStep(game);
    EXPECT_TRUE(game.needsRepaint) << "the circles are redrawn at each due step";

    game.needsRepaint = false;
    game.pauseToggle = 1;
    game.tickCount = 2;
    const long live = watch.live;
    handleCommand(game, CMD_NONE);
    EXPECT_EQ(game.state, STATE_RUNNING);
    EXPECT_EQ(bodyCells(game), START_BODY);
    EXPECT_EQ(game.dx, 15);
    EXPECT_EQ(game.dy, 0);
    EXPECT_EQ(game.score, 150);
    EXPECT_EQ(game.level, 2);
    EXPECT_EQ(game.pauseToggle, 1);
    EXPECT_EQ(game.tickCount, 2);
    EXPECT_FALSE(game.needsRepaint) << "the new board shows at the next step";
    EXPECT_EQ(watch.live, live - static_cast<long>(grown.size()) + 3);
    EXPECT_EQ(invariantViolation(game), "");
}

TEST_F(SnakeTest, EveryCommandInLevelUpOnlyStartsTheNextLevel)
{
    for (Command c : {CMD_RESTART, CMD_UP, CMD_LEFT, CMD_SELECT, CMD_LEVEL_UP, CMD_LEVEL_DOWN, CMD_BACK}) {
        game.state = STATE_LEVEL_UP;
        game.level = 4;
        game.score = 600;
        game.stepsSinceTurn = 3;
        handleCommand(game, c);
        EXPECT_EQ(game.state, STATE_RUNNING) << c;
        EXPECT_EQ(game.level, 4) << c;
        EXPECT_EQ(game.score, 600) << c;
        EXPECT_EQ(game.dx, 15) << c;
        EXPECT_EQ(game.stepsSinceTurn, 3) << c;
        EXPECT_EQ(bodyCells(game), START_BODY) << c;
    }
}

TEST_F(SnakeTest, LastLevelThresholdWinsAndTheBannerKeepsRepainting)
{
    game.level = 9;
    game.score = 550 * 9 - 10;
    moveFoodTo(game, {5, 3});
    dueStep(game);
    EXPECT_EQ(game.state, STATE_WON);
    EXPECT_EQ(game.level, 9);
    EXPECT_EQ(game.score, 4950);
    for (int i = 0; i < 3; ++i) {
        game.needsRepaint = false;
        tick(game);
        EXPECT_TRUE(game.needsRepaint) << "level 9 repaints at every tick";
    }
    EXPECT_EQ(bodyCells(game).size(), 4u);
}

TEST_F(SnakeTest, SelectKeepsRunningThenPausesThenResumes)
{
    handleCommand(game, CMD_SELECT);
    EXPECT_EQ(game.state, STATE_RUNNING);
    EXPECT_EQ(game.pauseToggle, 1);
    handleCommand(game, CMD_SELECT);
    EXPECT_EQ(game.state, STATE_PAUSED);
    EXPECT_EQ(game.pauseToggle, 0);

    moveFoodTo(game, FAR_FOOD);
    game.needsRepaint = false;
    for (int i = 0; i < 10; ++i)
        tick(game);
    EXPECT_EQ(bodyCells(game), START_BODY);
    EXPECT_FALSE(game.needsRepaint);

    handleCommand(game, CMD_SELECT);
    EXPECT_EQ(game.state, STATE_RUNNING);
    handleCommand(game, CMD_SELECT);
    EXPECT_EQ(game.state, STATE_PAUSED);
}

struct CommandCase {
    GameState state;
    Command command;
    bool repaints;
    int32_t levelAfter;  // from level 5
    GameState stateAfter;
};

class SnakeCommandInState : public SnakeTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(SnakeCommandInState, ChangesAndRepaintsAsTheStateAllows)
{
    const CommandCase c = GetParam();
    game.state = c.state;
    game.level = 5;
    game.stepsSinceTurn = 1;
    game.needsRepaint = false;
    handleCommand(game, c.command);
    EXPECT_EQ(game.needsRepaint, c.repaints);
    EXPECT_EQ(game.level, c.levelAfter);
    EXPECT_EQ(game.state, c.stateAfter);
    EXPECT_EQ(game.dy, 0) << "no turn outside play";
}

INSTANTIATE_TEST_SUITE_P(
    FinishedAndPaused, SnakeCommandInState,
    ::testing::Values(CommandCase{STATE_PAUSED, CMD_UP, false, 5, STATE_PAUSED},
                      CommandCase{STATE_GAME_OVER, CMD_DOWN, false, 5, STATE_GAME_OVER},
                      CommandCase{STATE_WON, CMD_UP, false, 5, STATE_WON},
                      CommandCase{STATE_PAUSED, CMD_LEVEL_UP, true, 5, STATE_PAUSED},
                      CommandCase{STATE_GAME_OVER, CMD_LEVEL_DOWN, true, 5, STATE_GAME_OVER},
                      CommandCase{STATE_WON, CMD_LEVEL_UP, true, 6, STATE_WON},
                      CommandCase{STATE_WON, CMD_LEVEL_DOWN, true, 4, STATE_WON},
                      CommandCase{STATE_RUNNING, CMD_LEVEL_UP, true, 6, STATE_RUNNING},
                      CommandCase{STATE_GAME_OVER, CMD_SELECT, true, 5, STATE_GAME_OVER},
                      CommandCase{STATE_WON, CMD_SELECT, true, 5, STATE_WON},
                      CommandCase{STATE_RUNNING, CMD_NONE, true, 5, STATE_RUNNING},
                      CommandCase{STATE_GAME_OVER, CMD_BACK, true, 5, STATE_GAME_OVER}));

TEST_F(SnakeTest, LevelKeysStopAtOneAndNine)
{
    game.level = 9;
    handleCommand(game, CMD_LEVEL_UP);
    EXPECT_EQ(game.level, 9);
    game.level = 1;
    game.needsRepaint = false;
    handleCommand(game, CMD_LEVEL_DOWN);
    EXPECT_EQ(game.level, 1);
    EXPECT_TRUE(game.needsRepaint);
}

TEST_F(SnakeTest, RestartAfterGameOverStartsAFreshGameWithoutLeaking)
{
    const long live = watch.live;
    game.level = 3;
    game.score = 300;
    game.pauseToggle = 1;
    game.stepsSinceTurn = 1;
    moveFoodTo(game, FAR_FOOD);
    handleCommand(game, CMD_UP);
    for (int i = 0; i < 4; ++i)
        dueStep(game);
    ASSERT_EQ(game.state, STATE_GAME_OVER) << "row 3 heading up hits the top at the fourth step";
    handleCommand(game, CMD_RESTART);
    EXPECT_EQ(game.state, STATE_RUNNING);
    EXPECT_EQ(bodyCells(game), START_BODY);
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.pauseToggle, 0);
    EXPECT_EQ(game.dx, 15);
    EXPECT_EQ(game.dy, 0);
    EXPECT_EQ(game.stepsSinceTurn, 0);
    EXPECT_EQ(watch.live, live);
    EXPECT_EQ(invariantViolation(game), "");
}

}  // namespace
