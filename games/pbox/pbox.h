// The PBox screen: its record, the four screen operations and the move and level routines.
#pragma once

#include "common/command_sink.h"
#include "common/screen.h"
#include "games/pbox/history.h"
#include "games/pbox/levels.h"

namespace pbox {

struct PBoxGame {
    int32_t level;        // 1 to 11
    int32_t pauseToggle;  // what the next CMD_SELECT does: 0 runs, 1 pauses; kept by reset
    int32_t tickCount;    // ticks since the last paced repaint
    int32_t playerColumn; // 0 to 14
    int32_t playerRow;    // 0 to 14
    PBoxCell cells[PBOX_SIZE][PBOX_SIZE]; // [row][column], working copy of the level's map
    GameState state;
    bool needsRepaint;
    PBoxHistory history; // the steps of this level, for CMD_UNDO and CMD_REDO
};

enum PBoxDirection : int32_t { DIR_UP, DIR_DOWN, DIR_LEFT, DIR_RIGHT };

// What one step did.
enum PBoxMove : int32_t { MOVE_REFUSED, MOVE_WALKED, MOVE_PUSHED };

// Kind of drawCell beyond the cell codes 1 to 5.
constexpr int32_t DRAW_PLAYER = 6;

// Where the map is drawn: cell (column, row) covers the 15 x 15 pixels from
// (PBOX_MAP_X + 15 * column, PBOX_MAP_Y + 15 * row).
constexpr int PBOX_MAP_X = 7;
constexpr int PBOX_MAP_Y = 47;
constexpr int PBOX_CELL_PIXELS = 15;

// Where the banner texts go on the PBox screen.
constexpr BannerAnchors PBOX_BANNER_ANCHORS{57, 80, 100, 80, 80};

void reset(PBoxGame& game);
void handleCommand(PBoxGame& game, Command command);
void tick(PBoxGame& game);
void paint(const PBoxGame& game, Painter& painter, Random& random);

// How many of the next ticks change nothing that shows: all until the next key, since the paced
// repaints draw the same picture, unless a banner with circles shows (level up, won), whose
// next paced repaint draws new ones.
uint64_t quietTicks(const PBoxGame& game);
// The same as n ticks, in a few, for n no more than quietTicks.
void skipTicks(PBoxGame& game, uint64_t n);

// Copies level n's map into cells, puts the player on its start and clears the move history;
// nothing else changes.
void loadLevel(PBoxGame& game, int32_t n);
// One step of the player, pushing at most one box; a refused move changes nothing. The
// history is left alone (handleCommand records the steps of the direction commands).
PBoxMove tryMove(PBoxGame& game, PBoxDirection direction);
// Takes back the newest step of the history exactly (a pushed box returns, on its target or
// not); false, and nothing changes, when there is none.
bool undoStep(PBoxGame& game);
// Makes the step taken back last again; false, and nothing changes, when there is none.
bool redoStep(PBoxGame& game);
// The commands a click at picture pixel (x, y) stands for: a walk by a shortest path to a
// floor or target cell the player reaches without pushing, one push of a box next to the
// player, or, while LEVEL UP shows, any key on the map. The secondary button does the same.
void pointerCommands(const PBoxGame& game, int x, int y, bool secondary, CommandSink& sink);
// The cell at (column, row); every cell beyond the 15 x 15 map reads as a wall.
PBoxCell cellAt(const PBoxGame& game, int32_t column, int32_t row);
// True when no box stands off a target.
bool allBoxesPlaced(const PBoxGame& game);
// Draws one cell kind (1 to 5, or DRAW_PLAYER) in the 15 x 15 square whose top-left corner is (x, y).
void drawCell(Painter& painter, int x, int y, int32_t kind);

} // namespace pbox
