// The Mine screen: its record, cell codes and the four screen operations.
#pragma once

#include <cstdint>

#include "common/command_sink.h"
#include "common/screen.h"

namespace mine {

// Room of the two grids; only columns and rows 0..boardSize-1 are used.
constexpr int MINE_GRID_SIZE = 16;

// Board sizes and mine counts of the two levels.
constexpr int32_t MINE_LEVEL1_SIZE = 9;
constexpr int32_t MINE_LEVEL1_MINES = 10;
constexpr int32_t MINE_LEVEL2_SIZE = 14;
constexpr int32_t MINE_LEVEL2_MINES = 35;
constexpr int32_t MINE_LAST_LEVEL = 2;

// Where the banner texts go on the Mine screen.
constexpr BannerAnchors MINE_BANNER_ANCHORS{150, 80, 100, 80, 80};

// A cell value: MINE or the number of mines among its neighbours (0..8).
constexpr int32_t MINE = -1;

// Cover codes of a cell.
constexpr int32_t COVER_HIDDEN = 0;
constexpr int32_t COVER_OPEN = 1;
constexpr int32_t COVER_FLAGGED = 2;
// A mark on a cell without a mine, uncovered when the game is lost.
constexpr int32_t COVER_WRONG_FLAG = 3;

// Zero-fillable record; the shell creates it with MineGame{} and then resets it.
struct MineGame {
    int32_t level;         // 1 or 2
    int32_t tickCount;     // ticks since the last paced repaint
    int32_t cursorColumn;  // 0..boardSize-1
    int32_t cursorRow;     // 0..boardSize-1
    int32_t boardSize;     // 9 on level 1, 14 on level 2
    int32_t mineCount;     // 10 on level 1, 35 on level 2
    int32_t flagCount;     // marks on the board (right or wrong), 0..mineCount
    int32_t values[MINE_GRID_SIZE][MINE_GRID_SIZE];  // [column][row]: MINE or neighbour count
    int32_t cover[MINE_GRID_SIZE][MINE_GRID_SIZE];   // [column][row]: COVER_* code
    GameState state;
    bool needsRepaint;
};

void reset(MineGame& game, Random& random);
void handleCommand(MineGame& game, Command command, Random& random);
void tick(MineGame& game);
void paint(const MineGame& game, Painter& painter, Random& random);
// A click on a cell of the board: the arrows that bring the cursor there, then CMD_SELECT
// (open) for the primary button or CMD_BACK (mark or unmark) for the secondary one; while
// LEVEL UP shows, any key. Nothing off the board or once the game is over or won.
void pointerCommands(const MineGame& game, int x, int y, bool secondary, CommandSink& sink);

// Where the board is drawn: cell (column, row) is the 17 x 17 square from
// (mineBoardLeft + 17 * column, mineBoardTop + 17 * row), the board centred in the picture.
constexpr int MINE_CELL_PITCH = 17;
constexpr int mineBoardLeft(int32_t boardSize) { return (PICTURE_WIDTH - MINE_CELL_PITCH * boardSize) / 2; }
constexpr int mineBoardTop(int32_t boardSize) { return (PICTURE_HEIGHT - MINE_CELL_PITCH * boardSize) / 2; }

// How many of the next ticks change nothing that shows: all until the next key, since the paced
// repaints draw the same picture, unless a banner with circles shows (level up, won), whose
// next paced repaint draws new ones.
uint64_t quietTicks(const MineGame& game);
// The same as n ticks, in a few, for n no more than quietTicks.
void skipTicks(MineGame& game, uint64_t n);

} // namespace mine
