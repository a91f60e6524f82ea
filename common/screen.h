// Screen ids, commands, game states, pacing and the status banner shared by every screen.
#pragma once

#include <cstdint>

#include "common/painter.h"
#include "common/random.h"

// A screen's place in the table of screens (shell/screen_table.h): the menu first, then the games
// in the menu's order. The names are for code that names a screen; the shell checks each against
// its place in the table, and a new game needs one only where code names it.
enum ScreenId : int32_t {
    SCREEN_MENU = 0,
    SCREEN_BLOCK = 1,
    SCREEN_SNAKE = 2,
    SCREEN_COLOR = 3,
    SCREEN_PBOX = 4,
    SCREEN_MINE = 5,
};

enum Command : int32_t {
    CMD_NONE = 0,
    CMD_UP = 10,
    CMD_DOWN = 20,
    CMD_LEFT = 30,
    CMD_RIGHT = 40,
    CMD_RESTART = 100,
    CMD_SELECT = 200,
    CMD_LEVEL_UP = 400,
    CMD_LEVEL_DOWN = 500,
    CMD_BACK = 600,
    CMD_UNDO = 700, // PBox only: take back the last step
    CMD_REDO = 800, // PBox only: make the last step taken back again
};

enum GameState : int32_t {
    STATE_NEW = 0,
    STATE_RUNNING = 2,
    STATE_WON = 3,
    STATE_GAME_OVER = 4,
    STATE_PAUSED = 5,
    STATE_LEVEL_UP = 6,
};

// A finished game (or one never reset) starts again when chosen from the menu.
inline bool isFinished(GameState s)
{
    return s == STATE_NEW || s == STATE_WON || s == STATE_GAME_OVER;
}

// Where a game's banner texts go; every banner box is 100 x 22.
struct BannerAnchors {
    int32_t bannerY;
    int32_t gameOverX;
    int32_t pauseX;
    int32_t youWinX;
    int32_t levelUpX;
};

constexpr int BANNER_WIDTH = 100;
constexpr int BANNER_HEIGHT = 22;
constexpr int PICTURE_WIDTH = 240;
constexpr int PICTURE_HEIGHT = 320;

// Timer ticks per step: levels 0-1: 5, 2: 4, 3-4: 3, 5-6: 2, 7-8: 1, anything else 0.
int ticksPerStep(int32_t level);

// Counts one tick against ticksPerStep(level); true when a step is due (the counter restarts).
bool countTowardsStep(int32_t& tickCount, int32_t level);

// Counts one tick; true (and the counter restarts) once it reaches `every` ticks: the
// repaint pace of the games that pace themselves by their level.
bool countTowardsRepaint(int32_t& tickCount, int32_t every);

// How many of the next calls of countTowardsRepaint(tickCount, every) do not come due.
uint64_t countsBeforeDue(int32_t tickCount, int32_t every);

// The same as n calls of countTowardsRepaint(tickCount, every), in at most `every` of them;
// true when any of the n came due. For a state in which a due count does nothing else, or for
// n no more than countsBeforeDue.
bool skipCountedTicks(int32_t& tickCount, int32_t every, uint64_t n);

// A screen's quiet ticks (see quietTicks in each screen) when none changes what shows until the
// next key.
constexpr uint64_t QUIET_UNTIL_INPUT = UINT64_MAX;

// The quiet ticks of a game whose ticks only pace its repaints (PBox, Mine): all until the next
// key, since a paced repaint draws the same picture, unless a banner with circles shows (level
// up, won), whose next paced repaint draws new ones.
// (They are skipped with skipCountedTicks.)
uint64_t pacedRepaintQuietTicks(int32_t state, int32_t tickCount, int32_t every);

// The quiet ticks of a game that steps at ticksPerStep(level) (Block, Snake): all until the next
// key while paused or over, else those before its next step. (Skipped with skipCountedTicks.)
uint64_t steppedGameQuietTicks(int32_t state, int32_t tickCount, int32_t level);

// The last drawing of every game paint: the banner of the state and, for a win or a
// level-up, 15 or 5 circles of random colour, size and place (six random draws each).
void drawStatusOverlay(Painter& painter, int32_t state, const BannerAnchors& anchors, Random& random);
