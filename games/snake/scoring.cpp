// 10 points a food; enough points finish the level, and past level 9 the game is won.
#include "games/snake/scoring.h"

#include "common/shared_rules.h"

namespace snake {

void addFoodScore(SnakeGame& game)
{
    const int32_t level = game.level;
    game.score += SNAKE_POINTS_PER_FOOD;
    if (game.score < levelThreshold(level))
        return;
    levelUpOrWin(game.state, game.level, game.score / (50 * level + 100) + 1, SNAKE_LAST_LEVEL);
}

} // namespace snake
