// The PBox record's ranges: state, level, toggle, ticks, player on a walkable cell, board of its level, move history.
#include "games/pbox/invariants.h"

namespace pbox {

namespace {

bool isTargetCell(PBoxCell c) { return c == CELL_TARGET || c == CELL_BOX_ON_TARGET; }
bool isBoxCell(PBoxCell c) { return c == CELL_BOX || c == CELL_BOX_ON_TARGET; }
bool isFixedCell(PBoxCell c) { return c == CELL_WALL || c == CELL_OUTSIDE; }

// The history's counts, and every kept step one the board allows: the steps to take back undone
// from the newest, and the steps to make again made from the board as it is, each as recorded.
std::string historyViolation(const PBoxGame& game)
{
    const PBoxHistory& h = game.history;
    if (h.oldest < 0 || h.oldest >= PBOX_HISTORY_CAPACITY)
        return "history start outside the ring";
    if (h.undoable < 0 || h.redoable < 0 || h.undoable > PBOX_HISTORY_CAPACITY - h.redoable)
        return "history counts outside 0..65536";
    for (int32_t i = 0; i < h.undoable + h.redoable; ++i)
        if ((keptStep(h, i) & ~PBOX_STEP_BITS) != 0)
            return "history holds an unknown step";
    if (h.undoable > 0) {
        PBoxGame back = game;
        for (int32_t n = h.undoable; n > 0; --n)
            if (!undoStep(back))
                return "a step of the history cannot be taken back";
    }
    if (h.redoable > 0) {
        PBoxGame again = game;
        for (int32_t n = h.redoable; n > 0; --n)
            if (!redoStep(again))
                return "a step of the history cannot be made again";
    }
    return "";
}

} // namespace

std::string invariantViolation(const PBoxGame& game)
{
    const GameState s = game.state;
    if (s != STATE_RUNNING && s != STATE_PAUSED && s != STATE_LEVEL_UP && s != STATE_WON)
        return "state is not running, paused, level-up or won";
    if (game.level < 1 || game.level > PBOX_LEVEL_COUNT)
        return "level outside 1..11";
    if (s == STATE_LEVEL_UP && game.level < 2)
        return "level-up shows the next level, which cannot be 1";
    if (game.pauseToggle != 0 && game.pauseToggle != 1)
        return "pauseToggle is not 0 or 1";
    if (game.tickCount < 0 || game.tickCount >= PBOX_LEVEL_COUNT)
        return "tickCount outside 0..10";
    if (game.playerColumn < 0 || game.playerColumn >= PBOX_SIZE || game.playerRow < 0 || game.playerRow >= PBOX_SIZE)
        return "player outside the map";

    // While "LEVEL UP" shows, the board is still the finished previous level.
    const PBoxLevel& source = pboxLevel(s == STATE_LEVEL_UP ? game.level - 1 : game.level);
    int boxes = 0, levelBoxes = 0, boxesOffTarget = 0;
    for (int row = 0; row < PBOX_SIZE; ++row) {
        for (int column = 0; column < PBOX_SIZE; ++column) {
            const PBoxCell c = game.cells[row][column];
            const PBoxCell original = source.map[row][column];
            if (c < CELL_OUTSIDE || c > CELL_TARGET)
                return "cell holds an unknown code";
            if (isFixedCell(c) != isFixedCell(original) || (isFixedCell(c) && c != original))
                return "walls or outside differ from the level";
            if (isTargetCell(c) != isTargetCell(original))
                return "targets differ from the level";
            boxes += isBoxCell(c);
            levelBoxes += isBoxCell(original);
            boxesOffTarget += c == CELL_BOX;
        }
    }
    if (boxes != levelBoxes)
        return "box count differs from the level";
    const PBoxCell under = game.cells[game.playerRow][game.playerColumn];
    if (under != CELL_FLOOR && under != CELL_TARGET)
        return "player is not on floor or a target";
    if ((s == STATE_RUNNING || s == STATE_PAUSED) && boxesOffTarget == 0)
        return "a finished board is still being played";
    if (s == STATE_LEVEL_UP && boxesOffTarget != 0)
        return "level-up with a box off its target";
    return historyViolation(game);
}

} // namespace pbox
