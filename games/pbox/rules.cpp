// PBox rules: level loading, moves with single-box pushes, commands, completion, paced repaints and quiet ticks.
#include <cstring>

#include "common/shared_rules.h"
#include "games/pbox/pbox.h"

namespace pbox {

namespace {

struct Step {
    int32_t dColumn;
    int32_t dRow;
};

constexpr Step stepOf(PBoxDirection d)
{
    switch (d) {
    case DIR_UP: return {0, -1};
    case DIR_DOWN: return {0, 1};
    case DIR_LEFT: return {-1, 0};
    case DIR_RIGHT: return {1, 0};
    }
    return {0, 0};
}

bool insideMap(int32_t column, int32_t row)
{
    return column >= 0 && column < PBOX_SIZE && row >= 0 && row < PBOX_SIZE;
}

// The code a box leaves behind and the code it becomes where it lands.
PBoxCell floorUnder(PBoxCell box) { return box == CELL_BOX_ON_TARGET ? CELL_TARGET : CELL_FLOOR; }
PBoxCell boxOn(PBoxCell ground) { return ground == CELL_TARGET ? CELL_BOX_ON_TARGET : CELL_BOX; }

bool isBox(PBoxCell c) { return c == CELL_BOX || c == CELL_BOX_ON_TARGET; }
bool isWalkable(PBoxCell c) { return c == CELL_FLOOR || c == CELL_TARGET; }

} // namespace

PBoxCell cellAt(const PBoxGame& game, int32_t column, int32_t row)
{
    if (!insideMap(column, row))
        return CELL_WALL;
    return game.cells[row][column];
}

void loadLevel(PBoxGame& game, int32_t n)
{
    const PBoxLevel& source = pboxLevel(n);
    std::memcpy(game.cells, source.map, sizeof game.cells);
    game.playerColumn = source.startColumn;
    game.playerRow = source.startRow;
    clearHistory(game.history);
}

PBoxMove tryMove(PBoxGame& game, PBoxDirection direction)
{
    const Step s = stepOf(direction);
    const int32_t nColumn = game.playerColumn + s.dColumn, nRow = game.playerRow + s.dRow;
    const PBoxCell next = cellAt(game, nColumn, nRow);
    if (isWalkable(next)) {
        game.playerColumn = nColumn;
        game.playerRow = nRow;
        return MOVE_WALKED;
    }
    if (!isBox(next))
        return MOVE_REFUSED;
    const int32_t bColumn = nColumn + s.dColumn, bRow = nRow + s.dRow;
    const PBoxCell beyond = cellAt(game, bColumn, bRow);
    if (!isWalkable(beyond))
        return MOVE_REFUSED;
    // Both cells are inside the map here: cellAt reads everything beyond it as a wall.
    game.cells[bRow][bColumn] = boxOn(beyond);
    game.cells[nRow][nColumn] = floorUnder(next);
    game.playerColumn = nColumn;
    game.playerRow = nRow;
    return MOVE_PUSHED;
}

bool undoStep(PBoxGame& game)
{
    PBoxStep step = 0;
    if (!takeBackStep(game.history, step))
        return false;
    const Step s = stepOf(PBoxDirection(step & 3));
    const int32_t column = game.playerColumn, row = game.playerRow;
    const int32_t backColumn = column - s.dColumn, backRow = row - s.dRow;
    const int32_t boxColumn = column + s.dColumn, boxRow = row + s.dRow;
    const bool pushed = (step & PBOX_STEP_PUSHED) != 0;
    // A history that does not fit the board (never made by play) is dropped rather than followed.
    if (!isWalkable(cellAt(game, backColumn, backRow)) || !isWalkable(cellAt(game, column, row)) ||
        (pushed && !isBox(cellAt(game, boxColumn, boxRow)))) {
        clearHistory(game.history);
        return false;
    }
    if (pushed) {
        game.cells[row][column] = boxOn(game.cells[row][column]);
        game.cells[boxRow][boxColumn] = floorUnder(game.cells[boxRow][boxColumn]);
    }
    game.playerColumn = backColumn;
    game.playerRow = backRow;
    return true;
}

bool redoStep(PBoxGame& game)
{
    PBoxStep step = 0;
    if (!makeStepAgain(game.history, step))
        return false;
    const PBoxMove want = (step & PBOX_STEP_PUSHED) ? MOVE_PUSHED : MOVE_WALKED;
    if (tryMove(game, PBoxDirection(step & 3)) != want) {
        clearHistory(game.history);
        return false;
    }
    return true;
}

bool allBoxesPlaced(const PBoxGame& game)
{
    for (const auto& row : game.cells)
        for (PBoxCell c : row)
            if (c == CELL_BOX)
                return false;
    return true;
}

void reset(PBoxGame& game)
{
    game.level = 1;
    game.state = STATE_RUNNING;
    loadLevel(game, 1);
    game.needsRepaint = true;
}

// A step of a direction command, kept in the history unless it was refused.
static void moveAndRecord(PBoxGame& game, PBoxDirection direction)
{
    const PBoxMove move = tryMove(game, direction);
    if (move != MOVE_REFUSED)
        recordStep(game.history, PBoxStep(direction | (move == MOVE_PUSHED ? PBOX_STEP_PUSHED : 0)));
}

static void applyCommand(PBoxGame& game, Command command)
{
    switch (command) {
    case CMD_UP: moveAndRecord(game, DIR_UP); break;
    case CMD_DOWN: moveAndRecord(game, DIR_DOWN); break;
    case CMD_LEFT: moveAndRecord(game, DIR_LEFT); break;
    case CMD_RIGHT: moveAndRecord(game, DIR_RIGHT); break;
    case CMD_UNDO: undoStep(game); break;
    case CMD_REDO: redoStep(game); break;
    case CMD_RESTART: reset(game); break;
    case CMD_SELECT:
        if (game.state != STATE_WON)
            togglePause(game.state, game.pauseToggle);
        break;
    case CMD_LEVEL_UP:
        if (game.state != STATE_PAUSED && game.level <= PBOX_LEVEL_COUNT - 1) {
            game.level += 1;
            loadLevel(game, game.level);
        }
        break;
    case CMD_LEVEL_DOWN:
        if (game.state != STATE_PAUSED && game.level >= 2) {
            game.level -= 1;
            loadLevel(game, game.level);
        }
        break;
    case CMD_BACK: loadLevel(game, game.level); break;
    default: break;
    }
}

void handleCommand(PBoxGame& game, Command command)
{
    const bool stepCommand = isDirection(command) || command == CMD_UNDO || command == CMD_REDO;
    if (stepCommand && (game.state == STATE_WON || game.state == STATE_PAUSED))
        return;
    if (game.state == STATE_LEVEL_UP) {
        // Any key shows the next level; the paced repaint of the tick draws it.
        game.state = STATE_RUNNING;
        loadLevel(game, game.level);
        return;
    }
    applyCommand(game, command);
    if (allBoxesPlaced(game))
        levelUpOrWin(game.state, game.level, game.level + 1, PBOX_LEVEL_COUNT);
    game.needsRepaint = true;
}

void tick(PBoxGame& game)
{
    // One repaint every `level` ticks: every tick on level 1, every eleventh on level 11.
    if (countTowardsRepaint(game.tickCount, game.level))
        game.needsRepaint = true;
}

uint64_t quietTicks(const PBoxGame& game)
{
    return pacedRepaintQuietTicks(game.state, game.tickCount, game.level);
}

void skipTicks(PBoxGame& game, uint64_t n)
{
    if (skipCountedTicks(game.tickCount, game.level, n))
        game.needsRepaint = true;
}

} // namespace pbox
