// Range checks of a Block record: fields, pieces against the shape table, the well's cells.
#include "games/block/invariants.h"

namespace block {

namespace {

bool isFlag(int32_t v) { return v == 0 || v == 1; }

// Checks shape, rotation, flags, that the cells form one 4 x 4 box and carry the table's pattern.
std::string pieceViolation(const BlockPiece& piece, const char* name)
{
    const std::string who = name;
    if (piece.shape < 0 || piece.shape >= SHAPE_COUNT)
        return who + " shape out of range";
    if (piece.rotation < 0 || piece.rotation >= ROTATION_COUNT)
        return who + " rotation out of range";
    if (!isFlag(piece.landed) || !isFlag(piece.blockedDown) || !isFlag(piece.blockedLeft) || !isFlag(piece.blockedRight))
        return who + " flag not 0 or 1";
    const int left = piece.cells[0].column;
    const int top = piece.cells[0].row;
    for (int i = 0; i < BOX_SIZE; ++i)
        for (int j = 0; j < BOX_SIZE; ++j) {
            const BlockCell& cell = piece.cells[pieceCellIndex(i, j)];
            if (cell.column != left + i || cell.row != top + j)
                return who + " cells do not form a box";
            if (cell.filled != blockShapes[piece.shape][piece.rotation][j][i])
                return who + " cells differ from the shape table";
        }
    return "";
}

}  // namespace

std::string invariantViolation(const BlockGame& game)
{
    switch (game.state) {
    case STATE_RUNNING:
    case STATE_PAUSED:
    case STATE_LEVEL_UP:
    case STATE_WON:
    case STATE_GAME_OVER: break;
    default: return "state not a Block state";
    }
    if (game.level < BLOCK_FIRST_LEVEL || game.level > BLOCK_LAST_LEVEL)
        return "level outside 1 to 9";
    if (game.score < 0 || game.score % 100 != 0)
        return "score negative or not a multiple of 100";
    if (game.moveCode < MOVE_NONE || game.moveCode > MOVE_ROTATE)
        return "moveCode not a move";
    if (game.queuedDrops < 0)
        return "queuedDrops negative";
    // A level raised by command can leave the count above the new pace until the next tick.
    if (game.tickCount < 0 || game.tickCount >= ticksPerStep(BLOCK_FIRST_LEVEL))
        return "tickCount outside 0 to 4";
    if (!isFlag(game.pauseToggle))
        return "pauseToggle not 0 or 1";

    if (std::string v = pieceViolation(game.current, "current"); !v.empty())
        return v;
    if (std::string v = pieceViolation(game.next, "next"); !v.empty())
        return v;
    if (game.next.cells[0].column != SPAWN_COLUMN || game.next.cells[0].row != SPAWN_ROW)
        return "next not at the spawn position";
    for (const BlockCell& cell : game.current.cells)
        if (cell.filled == 1 &&
            (cell.column < 0 || cell.column >= WELL_COLUMNS || cell.row < 0 || cell.row >= WELL_ROWS))
            return "current has a block outside the well";

    for (int c = 0; c < WELL_COLUMNS; ++c)
        for (int r = 0; r < WELL_ROWS; ++r) {
            const BlockCell& cell = game.well[c][r];
            if (cell.column != c || cell.row != r)
                return "well cell does not carry its own position";
            if (!isFlag(cell.filled))
                return "well cell filled not 0 or 1";
        }
    return "";
}

} // namespace block
