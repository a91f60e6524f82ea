// Mine rules: reset, commands (cursor, opening, marking, levels, loss and win), repaint pacing and quiet ticks.
#include "common/shared_rules.h"
#include "games/mine/board.h"
#include "games/mine/mine.h"

namespace mine {

namespace {

bool isCursorOrMark(Command command)
{
    return isDirection(command) || command == CMD_BACK;
}

// Opening a mine: wrong marks turn into "x", every hidden cell opens, the game is lost.
void loseGame(MineGame& game)
{
    for (int32_t c = 0; c < game.boardSize; ++c)
        for (int32_t r = 0; r < game.boardSize; ++r)
            if (game.cover[c][r] == COVER_FLAGGED && game.values[c][r] != MINE)
                game.cover[c][r] = COVER_WRONG_FLAG;
    for (int32_t c = 0; c < game.boardSize; ++c)
        for (int32_t r = 0; r < game.boardSize; ++r)
            if (game.cover[c][r] == COVER_HIDDEN)
                game.cover[c][r] = COVER_OPEN;
    game.state = STATE_GAME_OVER;
}

void openCursorCell(MineGame& game)
{
    const int32_t c = game.cursorColumn;
    const int32_t r = game.cursorRow;
    if (game.values[c][r] == MINE) {
        loseGame(game);  // a marked mine too
    } else if (game.cover[c][r] == COVER_HIDDEN) {
        game.cover[c][r] = COVER_OPEN;
        revealAround(game, c, r);  // whatever the cell's own count
    }
}

void toggleMark(MineGame& game)
{
    int32_t& cover = game.cover[game.cursorColumn][game.cursorRow];
    if (cover == COVER_HIDDEN && game.flagCount < game.mineCount) {
        cover = COVER_FLAGGED;
        game.flagCount += 1;
    } else if (cover == COVER_FLAGGED) {
        cover = COVER_HIDDEN;
        game.flagCount -= 1;
    }
}

bool everyMineMarked(const MineGame& game)
{
    for (int32_t c = 0; c < game.boardSize; ++c)
        for (int32_t r = 0; r < game.boardSize; ++r)
            if (game.values[c][r] == MINE && game.cover[c][r] != COVER_FLAGGED)
                return false;
    return true;
}

// As many marks as mines, all on mines: the level is done (hidden cells need not be opened).
void applyWinTest(MineGame& game)
{
    if (game.flagCount != game.mineCount || !everyMineMarked(game))
        return;
    levelUpOrWin(game.state, game.level, game.level + 1, MINE_LAST_LEVEL);
}

} // namespace

void reset(MineGame& game, Random& random)
{
    game.level = 1;
    game.state = STATE_RUNNING;
    setUpBoard(game, 1, random);
    game.needsRepaint = true;
}

void handleCommand(MineGame& game, Command command, Random& random)
{
    const bool finished = game.state == STATE_WON || game.state == STATE_GAME_OVER;
    if (finished && isCursorOrMark(command))
        return;
    if (game.state == STATE_LEVEL_UP) {
        // Any key deals the next level's board; it shows with the next paced repaint.
        game.state = STATE_RUNNING;
        setUpBoard(game, game.level, random);
        return;
    }

    switch (command) {
    case CMD_UP:
        if (game.cursorRow > 0)
            game.cursorRow -= 1;
        break;
    case CMD_DOWN:
        if (game.cursorRow < game.boardSize - 1)
            game.cursorRow += 1;
        break;
    case CMD_LEFT:
        if (game.cursorColumn > 0)
            game.cursorColumn -= 1;
        break;
    case CMD_RIGHT:
        if (game.cursorColumn < game.boardSize - 1)
            game.cursorColumn += 1;
        break;
    case CMD_RESTART:
        reset(game, random);
        break;
    case CMD_SELECT:
        openCursorCell(game);
        break;
    case CMD_BACK:
        toggleMark(game);
        break;
    case CMD_LEVEL_UP:
        if (game.state != STATE_GAME_OVER && game.level == 1)
            setUpBoard(game, 2, random);
        break;
    case CMD_LEVEL_DOWN:
        if (game.state != STATE_GAME_OVER && game.level == 2)
            setUpBoard(game, 1, random);
        break;
    default:
        break;
    }

    applyWinTest(game);
    game.needsRepaint = true;
}

void tick(MineGame& game)
{
    // A repaint every tick on level 1, every second tick on level 2, in every state.
    if (countTowardsRepaint(game.tickCount, game.level))
        game.needsRepaint = true;
}

uint64_t quietTicks(const MineGame& game)
{
    return pacedRepaintQuietTicks(game.state, game.tickCount, game.level);
}

void skipTicks(MineGame& game, uint64_t n)
{
    if (skipCountedTicks(game.tickCount, game.level, n))
        game.needsRepaint = true;
}

} // namespace mine
