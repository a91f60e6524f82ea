// Food placement on a random free cell of columns 0-12 and rows 0-16.
#include <cstdlib>

#include "common/random.h"
#include "games/snake/body.h"
#include "games/snake/segment_allocator.h"

namespace snake {

namespace {

struct FoodCells {
    bool taken[SNAKE_FOOD_COLUMNS][SNAKE_FOOD_ROWS] = {};
    int free = SNAKE_FOOD_COLUMNS * SNAKE_FOOD_ROWS;
};

// Marks the food cells covered by the chain, walking it once.
FoodCells takenFoodCells(const SnakeGame& game)
{
    FoodCells cells;
    for (const SnakeSegment* s = game.tail; s; s = nextTowardsHead(game, s)) {
        const int dx = s->x - game.originX, dy = s->y - game.originY;
        if (dx < 0 || dy < 0 || dx % SNAKE_CELL != 0 || dy % SNAKE_CELL != 0)
            continue;
        const int column = dx / SNAKE_CELL, row = dy / SNAKE_CELL;
        if (column >= SNAKE_FOOD_COLUMNS || row >= SNAKE_FOOD_ROWS || cells.taken[column][row])
            continue;
        cells.taken[column][row] = true;
        --cells.free;
    }
    return cells;
}

}

int countFreeFoodCells(const SnakeGame& game)
{
    return takenFoodCells(game).free;
}

void placeFood(SnakeGame& game, Random& random)
{
    const FoodCells cells = takenFoodCells(game);
    if (cells.free == 0) {
        // The snake covers every cell food may go to: the board is filled.
        game.state = STATE_WON;
        return;
    }
    SnakeSegment* food = allocateSegment(game);
    if (!food) {
        game.state = STATE_GAME_OVER;
        return;
    }
    int column, row;
    do {
        column = random.next() % SNAKE_FOOD_COLUMNS;
        row = random.next() % SNAKE_FOOD_ROWS;
    } while (cells.taken[column][row]);
    food->x = game.originX + column * SNAKE_CELL;
    food->y = game.originY + row * SNAKE_CELL;
    game.food = food;
}

} // namespace snake
