// Block rules: reset, commands, pacing and its quiet ticks, gravity with locking, row removal, scoring and levels.
#include <cstdlib>

#include "common/random.h"
#include "common/shared_rules.h"
#include "games/block/block.h"

namespace block {

int32_t pointsForRows(int rows)
{
    switch (rows) {
    case 1: return 100;
    case 2: return 300;
    case 3: return 600;
    case 4: return 1000;
    default: return 0;
    }
}

void reset(BlockGame& game, Random& random)
{
    // queuedDrops survives a restart: drops asked for just before it fall in the new game.
    game.needsRepaint = false;
    game.moveCode = MOVE_DOWN;
    game.state = STATE_RUNNING;
    game.level = BLOCK_FIRST_LEVEL;
    game.pauseToggle = 0;
    game.tickCount = 0;
    game.score = 0;

    game.current.shape = 0;
    game.current.rotation = 0;
    game.current.landed = 0;
    game.current.blockedDown = 0;
    game.current.blockedLeft = 0;
    game.current.blockedRight = 0;

    // The order of these two draws is part of the shared random sequence. The preview keeps
    // its rotation from before (0 in a new record); the first piece is always the L.
    game.next.shape = random.next() % SHAPE_COUNT;
    game.current.rotation = random.next() % ROTATION_COUNT;
    fillPiece(game.current);
    fillPiece(game.next);

    for (int c = 0; c < WELL_COLUMNS; ++c)
        for (int r = 0; r < WELL_ROWS; ++r)
            game.well[c][r] = BlockCell{c, r, 0};
}

static bool rowIsFull(const BlockWell& well, int row)
{
    for (int c = 0; c < WELL_COLUMNS; ++c)
        if (well[c][row].filled != 1)
            return false;
    return true;
}

// Removes every full row in one top-to-bottom pass; the rows above each one move down.
// Row 0 keeps its content (it also passes it to row 1). Returns the number removed.
static int removeFullRows(BlockWell& well)
{
    int removed = 0;
    for (int row = 0; row < WELL_ROWS; ++row) {
        if (!rowIsFull(well, row))
            continue;
        ++removed;
        for (int r = row; r >= 1; --r)
            for (int c = 0; c < WELL_COLUMNS; ++c)
                well[c][r].filled = well[c][r - 1].filled;
    }
    return removed;
}

static bool topRowOccupied(const BlockWell& well)
{
    for (int c = 0; c < WELL_COLUMNS; ++c)
        if (well[c][0].filled == 1)
            return true;
    return false;
}

static void lockCurrentPiece(BlockGame& game, Random& random)
{
    for (const BlockCell& cell : game.current.cells)
        if (cell.filled == 1 && cell.column >= 0 && cell.column < WELL_COLUMNS && cell.row >= 0 && cell.row < WELL_ROWS)
            game.well[cell.column][cell.row].filled = 1;

    copyPiece(game.current, game.next);
    game.current.landed = 0;
    game.next.shape = random.next() % SHAPE_COUNT;
    game.next.rotation = random.next() % ROTATION_COUNT;
    fillPiece(game.next);

    const int rows = removeFullRows(game.well);
    if (rows > 0) {
        game.score += pointsForRows(rows);
        if (game.score >= game.level * POINTS_PER_LEVEL)
            levelUpOrWin(game.state, game.level, game.score / POINTS_PER_LEVEL + 1, BLOCK_LAST_LEVEL);
    }
    // A block left in the top row ends the game, whatever the removal gave.
    if (topRowOccupied(game.well))
        game.state = STATE_GAME_OVER;
}

// One row down, or the lock of a piece that was already resting.
static void fallOneRow(BlockGame& game, Random& random)
{
    movePiece(game.current, game.well, MOVE_DOWN);
    if (game.current.landed == 1)
        lockCurrentPiece(game, random);
}

void gravityStep(BlockGame& game, Random& random)
{
    fallOneRow(game, random);
    // Every queued drop is used up here, so one repaint shows the piece after all of them.
    while (game.queuedDrops > 0) {
        --game.queuedDrops;
        if (game.state == STATE_GAME_OVER || game.state == STATE_PAUSED)
            continue;
        fallOneRow(game, random);
        game.needsRepaint = true;
    }
}

void tick(BlockGame& game, Random& random)
{
    if (!countTowardsStep(game.tickCount, game.level))
        return;
    // The banner circles are redrawn at the step pace.
    if (game.state == STATE_LEVEL_UP || game.state == STATE_WON)
        game.needsRepaint = true;
    if (game.state == STATE_RUNNING) {
        gravityStep(game, random);
        game.needsRepaint = true;
    }
}

uint64_t quietTicks(const BlockGame& game)
{
    return steppedGameQuietTicks(game.state, game.tickCount, game.level);
}

void skipTicks(BlockGame& game, uint64_t n)
{
    skipCountedTicks(game.tickCount, ticksPerStep(game.level), n);
}

void handleCommand(BlockGame& game, Command command, Random& random)
{
    const bool stopped = game.state == STATE_WON || game.state == STATE_GAME_OVER || game.state == STATE_PAUSED;
    if (stopped && isDirection(command))
        return;
    // Any key leaves the level-up banner and does nothing else.
    if (game.state == STATE_LEVEL_UP) {
        game.state = STATE_RUNNING;
        return;
    }

    game.moveCode = MOVE_NONE;
    switch (command) {
    case CMD_UP:
        rotatePiece(game.current, game.well);
        game.moveCode = MOVE_ROTATE;
        break;
    case CMD_DOWN:
        ++game.queuedDrops;
        break;
    case CMD_LEFT:
        game.moveCode = MOVE_LEFT;
        break;
    case CMD_RIGHT:
        game.moveCode = MOVE_RIGHT;
        break;
    case CMD_RESTART:
        reset(game, random);  // leaves MOVE_DOWN, so the new first piece moves down one row at once
        break;
    case CMD_SELECT:
        if (game.state != STATE_WON && game.state != STATE_GAME_OVER)
            togglePause(game.state, game.pauseToggle);
        break;
    case CMD_LEVEL_UP:
        if (game.state != STATE_GAME_OVER && game.state != STATE_PAUSED && game.level < BLOCK_LAST_LEVEL)
            ++game.level;
        break;
    case CMD_LEVEL_DOWN:
        if (game.state != STATE_GAME_OVER && game.state != STATE_PAUSED && game.level > BLOCK_FIRST_LEVEL)
            --game.level;
        break;
    default:
        break;
    }
    if (game.moveCode != MOVE_NONE)
        movePiece(game.current, game.well, game.moveCode);
    game.needsRepaint = true;
}

} // namespace block
