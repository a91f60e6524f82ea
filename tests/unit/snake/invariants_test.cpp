// The record check: sound games pass, each kind of corruption is named, random play stays sound.
#include <gtest/gtest.h>

#include <functional>
#include <cstdlib>
#include <random>

#include "snake_test_support.h"

namespace {

TEST_F(SnakeTest, SoundRecordsPass)
{
    EXPECT_EQ(invariantViolation(game), "");
    SnakeGame fresh{};
    EXPECT_EQ(invariantViolation(fresh), "") << "a zero-filled record before its reset";
}

struct Corruption {
    const char* name;
    std::function<void(SnakeGame&)> apply;
};

class SnakeCorruption : public SnakeTest, public ::testing::WithParamInterface<Corruption> {};

TEST_P(SnakeCorruption, IsReported)
{
    SnakeSegment* const tail = game.tail;
    SnakeSegment* const middle = tail->next;
    SnakeSegment* const head = game.head;
    SnakeSegment* const food = game.food;
    GetParam().apply(game);
    EXPECT_NE(invariantViolation(game), "") << GetParam().name;
    // Put the links back so the fixture gives every segment back.
    game.tail = tail;
    tail->next = middle;
    middle->next = head;
    game.head = head;
    game.food = food;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SnakeCorruption,
    ::testing::Values(
        Corruption{"levelZero", [](SnakeGame& g) { g.level = 0; }},
        Corruption{"levelTen", [](SnakeGame& g) { g.level = 10; }},
        Corruption{"oddScore", [](SnakeGame& g) { g.score = 15; }},
        Corruption{"diagonal", [](SnakeGame& g) { g.dy = 15; }},
        Corruption{"standingStill", [](SnakeGame& g) { g.dx = 0; }},
        Corruption{"toggleTwo", [](SnakeGame& g) { g.pauseToggle = 2; }},
        Corruption{"pausedWithToggleOne", [](SnakeGame& g) { g.state = STATE_PAUSED, g.pauseToggle = 1; }},
        Corruption{"unusedState", [](SnakeGame& g) { g.state = GameState(1); }},
        Corruption{"movedOrigin", [](SnakeGame& g) { g.originX = 16; }},
        Corruption{"headOffBoard", [](SnakeGame& g) { g.head->x = cellX(14); }},
        Corruption{"gapInChain", [](SnakeGame& g) { g.head->y = cellY(5); }},
        Corruption{"chainMissesHead", [](SnakeGame& g) { g.tail->next->next = nullptr; }},
        Corruption{"cycle", [](SnakeGame& g) { g.tail->next->next = g.tail; }},
        Corruption{"noHeadInPlay", [](SnakeGame& g) { g.head = nullptr, g.tail = nullptr; }},
        Corruption{"noFoodInPlay", [](SnakeGame& g) { g.food = nullptr; }},
        Corruption{"foodInLastColumn", [](SnakeGame& g) { g.food->x = cellX(13), g.food->y = cellY(0); }},
        Corruption{"foodOnSnake", [](SnakeGame& g) { g.food->x = g.head->x, g.food->y = g.head->y; }}),
    [](const auto& info) { return std::string(info.param.name); });

bool safeCell(const SnakeGame& g, int32_t x, int32_t y)
{
    if (x < cellX(0) || x > cellX(13) || y < cellY(0) || y > cellY(17))
        return false;
    for (const SnakeSegment* s = g.tail->next; s && s != g.head; s = s->next)
        if (s->x == x && s->y == y)
            return false;
    return true;
}

// The command a careful player chasing the food would press: the safe direction that
// brings the head nearest the food. The game may refuse it.
Command towardsFood(const SnakeGame& g)
{
    if (!g.head || !g.food)
        return CMD_NONE;
    const struct {
        int32_t dx, dy;
        Command command;
    } moves[] = {{0, -15, CMD_UP}, {0, 15, CMD_DOWN}, {-15, 0, CMD_LEFT}, {15, 0, CMD_RIGHT}};
    Command best = CMD_NONE;
    int bestDistance = 1 << 20;
    for (const auto& m : moves) {
        if (m.dx == -g.dx && m.dy == -g.dy)
            continue;
        const int32_t x = g.head->x + m.dx, y = g.head->y + m.dy;
        const int distance = std::abs(x - g.food->x) + std::abs(y - g.food->y);
        if (safeCell(g, x, y) && distance < bestDistance) {
            best = m.command;
            bestDistance = distance;
        }
    }
    return best;
}

TEST_F(SnakeTest, RandomPlayKeepsTheRecordSound)
{
    std::minstd_rand keys(7);
    const Command commands[] = {CMD_UP,   CMD_DOWN,     CMD_LEFT,       CMD_RIGHT, CMD_SELECT,
                                CMD_NONE, CMD_LEVEL_UP, CMD_LEVEL_DOWN, CMD_BACK};
    int levelUps = 0;
    for (int event = 0; event < 30000; ++event) {
        const unsigned roll = keys() % 100;
        const GameState before = game.state;
        if (roll < 2)
            handleCommand(game, commands[keys() % 9]);
        else if (roll < 30)
            handleCommand(game, towardsFood(game));
        else if (game.state == STATE_GAME_OVER && roll < 35)
            handleCommand(game, CMD_RESTART);
        else
            tick(game);
        levelUps += before != STATE_LEVEL_UP && game.state == STATE_LEVEL_UP;
        ASSERT_EQ(invariantViolation(game), "") << "after event " << event;
    }
    EXPECT_GT(levelUps, 0) << "the play should reach a level change";
}

}  // namespace
