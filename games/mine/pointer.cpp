// Mine clicks: the cell under the pointer reached by arrow commands, then opened or marked.
#include "games/mine/mine.h"

namespace mine {

namespace {

// The board cell under picture pixel (x, y); false off the board.
bool cellUnder(const MineGame& game, int x, int y, int& column, int& row)
{
    const int left = mineBoardLeft(game.boardSize), top = mineBoardTop(game.boardSize);
    if (game.boardSize < 1 || game.boardSize > MINE_GRID_SIZE || x < left || y < top)
        return false;
    column = (x - left) / MINE_CELL_PITCH;
    row = (y - top) / MINE_CELL_PITCH;
    return column < game.boardSize && row < game.boardSize;
}

void repeat(CommandSink& sink, Command command, int times)
{
    for (int i = 0; i < times; ++i)
        sink.add(command);
}

} // namespace

void pointerCommands(const MineGame& game, int x, int y, bool secondary, CommandSink& sink)
{
    int column = 0, row = 0;
    if (!cellUnder(game, x, y, column, row))
        return;
    if (game.state == STATE_LEVEL_UP) {
        sink.add(CMD_NONE); // any key deals the next board
        return;
    }
    if (game.state != STATE_RUNNING)
        return; // over or won: the cursor no longer moves
    const int across = column - game.cursorColumn, down = row - game.cursorRow;
    repeat(sink, across > 0 ? CMD_RIGHT : CMD_LEFT, across > 0 ? across : -across);
    repeat(sink, down > 0 ? CMD_DOWN : CMD_UP, down > 0 ? down : -down);
    sink.add(secondary ? CMD_BACK : CMD_SELECT);
}

} // namespace mine
