// PBox clicks: the cell under the pointer turned into arrow commands (a shortest walk, or one push).
#include "games/pbox/pbox.h"

namespace pbox {

namespace {

constexpr int CELLS = PBOX_SIZE * PBOX_SIZE;

bool walkable(PBoxCell c) { return c == CELL_FLOOR || c == CELL_TARGET; }
bool box(PBoxCell c) { return c == CELL_BOX || c == CELL_BOX_ON_TARGET; }

struct Neighbour {
    int dColumn, dRow;
    Command command;
};
constexpr Neighbour NEIGHBOURS[4] = {{0, -1, CMD_UP}, {0, 1, CMD_DOWN}, {-1, 0, CMD_LEFT}, {1, 0, CMD_RIGHT}};

// The map cell under picture pixel (x, y); false off the map.
bool cellUnder(int x, int y, int& column, int& row)
{
    if (x < PBOX_MAP_X || y < PBOX_MAP_Y)
        return false;
    column = (x - PBOX_MAP_X) / PBOX_CELL_PIXELS;
    row = (y - PBOX_MAP_Y) / PBOX_CELL_PIXELS;
    return column < PBOX_SIZE && row < PBOX_SIZE;
}

// Breadth-first over floor and target cells (boxes stay where they are), the directions tried
// in the order up, down, left, right; the arrows of a shortest walk, or nothing when the cell
// cannot be reached.
void walkTo(const PBoxGame& game, int column, int row, CommandSink& sink)
{
    int16_t cameFrom[CELLS]; // the cell a walk reached each cell from; -1 not yet reached
    Command arrow[CELLS] = {};
    for (int16_t& c : cameFrom)
        c = -1;
    int16_t queue[CELLS];
    int head = 0, tail = 0;
    const int start = game.playerRow * PBOX_SIZE + game.playerColumn;
    const int goal = row * PBOX_SIZE + column;
    cameFrom[start] = int16_t(start);
    queue[tail++] = int16_t(start);
    while (head < tail && cameFrom[goal] < 0) {
        const int here = queue[head++];
        for (const Neighbour& n : NEIGHBOURS) {
            const int c = here % PBOX_SIZE + n.dColumn, r = here / PBOX_SIZE + n.dRow;
            if (!walkable(cellAt(game, c, r)) || cameFrom[r * PBOX_SIZE + c] >= 0)
                continue;
            cameFrom[r * PBOX_SIZE + c] = int16_t(here);
            arrow[r * PBOX_SIZE + c] = n.command;
            queue[tail++] = int16_t(r * PBOX_SIZE + c);
        }
    }
    if (cameFrom[goal] < 0)
        return;
    Command path[CELLS];
    int length = 0;
    for (int at = goal; at != start; at = cameFrom[at])
        path[length++] = arrow[at];
    while (length > 0)
        sink.add(path[--length]);
}

} // namespace

void pointerCommands(const PBoxGame& game, int x, int y, bool, CommandSink& sink)
{
    int column = 0, row = 0;
    if (!cellUnder(x, y, column, row))
        return;
    if (game.state == STATE_LEVEL_UP) {
        sink.add(CMD_NONE); // any key shows the next level
        return;
    }
    if (game.state != STATE_RUNNING)
        return; // paused or won: the arrows would be refused
    if (cellAt(game, game.playerColumn, game.playerRow) == CELL_WALL)
        return; // a player off the map (never in play) walks nowhere
    const PBoxCell target = cellAt(game, column, row);
    if (walkable(target)) {
        if (column != game.playerColumn || row != game.playerRow)
            walkTo(game, column, row, sink);
        return;
    }
    if (!box(target))
        return;
    for (const Neighbour& n : NEIGHBOURS) {
        if (game.playerColumn + n.dColumn == column && game.playerRow + n.dRow == row &&
            walkable(cellAt(game, column + n.dColumn, row + n.dRow))) {
            sink.add(n.command);
            return;
        }
    }
}

} // namespace pbox
