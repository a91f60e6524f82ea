// Range and consistency checks of a Mine record: level and board pairs, cursor, marks, values.
#include "games/mine/invariants.h"

#include "games/mine/board.h"

namespace mine {

namespace {

bool validState(GameState s)
{
    return s == STATE_RUNNING || s == STATE_GAME_OVER || s == STATE_LEVEL_UP || s == STATE_WON;
}

int32_t minesAround(const MineGame& game, int32_t c, int32_t r)
{
    int32_t mines = 0;
    for (int32_t dr = -1; dr <= 1; ++dr)
        for (int32_t dc = -1; dc <= 1; ++dc)
            if ((dc != 0 || dr != 0) && onBoard(game, c + dc, r + dr) && game.values[c + dc][r + dr] == MINE)
                ++mines;
    return mines;
}

} // namespace

std::string invariantViolation(const MineGame& game)
{
    if (!validState(game.state))
        return "state is not running, game over, level up or won";
    if (game.level != 1 && game.level != 2)
        return "level outside 1..2";
    const bool smallBoard = game.boardSize == MINE_LEVEL1_SIZE && game.mineCount == MINE_LEVEL1_MINES;
    const bool largeBoard = game.boardSize == MINE_LEVEL2_SIZE && game.mineCount == MINE_LEVEL2_MINES;
    if (!smallBoard && !largeBoard)
        return "boardSize and mineCount are not 9/10 or 14/35";
    // During LEVEL UP the level already names the next board while the finished one shows.
    const bool levelMatchesBoard = game.state == STATE_LEVEL_UP ? game.level == 2 && smallBoard
                                                                : (game.level == 2) == largeBoard;
    if (!levelMatchesBoard)
        return "level does not match the board";
    if (game.tickCount < 0 || game.tickCount > 1)
        return "tickCount outside 0..1";
    if (!onBoard(game, game.cursorColumn, game.cursorRow))
        return "cursor off the board";
    if (game.flagCount < 0 || game.flagCount > game.mineCount)
        return "flagCount outside 0..mineCount";

    int32_t marks = 0;
    int32_t mines = 0;
    for (int32_t c = 0; c < game.boardSize; ++c)
        for (int32_t r = 0; r < game.boardSize; ++r) {
            const int32_t cover = game.cover[c][r];
            const int32_t value = game.values[c][r];
            if (cover < COVER_HIDDEN || cover > COVER_WRONG_FLAG)
                return "unknown cover code";
            if (cover == COVER_FLAGGED || cover == COVER_WRONG_FLAG)
                ++marks;
            if (value == MINE) {
                ++mines;
                if (cover == COVER_WRONG_FLAG)
                    return "a mine carries a wrong-mark cover";
            } else if (value != minesAround(game, c, r)) {
                return "a cell's value differs from the mines around it";
            }
        }
    if (marks != game.flagCount)
        return "flagCount differs from the marked cells";
    if (mines != game.mineCount)
        return "mines on the board differ from mineCount";
    return "";
}

} // namespace mine
