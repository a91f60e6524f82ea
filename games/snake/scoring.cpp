// 10 points a food; enough points finish the level, and past level 9 the game is won.
#include "games/snake/scoring.h"

void addFoodScore(SnakeGame& game)
{
    const int32_t level = game.level;
    game.score += SNAKE_POINTS_PER_FOOD;
    if (game.score < levelThreshold(level))
        return;
    game.level = game.score / (50 * level + 100) + 1;
    if (game.level > SNAKE_LAST_LEVEL) {
        game.state = STATE_WON;
        game.level = SNAKE_LAST_LEVEL;
    } else {
        game.state = STATE_LEVEL_UP;
    }
}
