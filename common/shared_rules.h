// Rules every game shares: the direction commands, the select key's pause toggle, the next level or the win.
#pragma once

#include <cstdint>

#include "common/screen.h"

// The four direction commands (joystick or 2, 4, 6, 8).
constexpr bool isDirection(Command command)
{
    return command == CMD_UP || command == CMD_DOWN || command == CMD_LEFT || command == CMD_RIGHT;
}

// The select key's pause toggle: a toggle of 0 runs (resumes, or keeps running), 1 pauses;
// every press flips it, so the first press after a reset keeps the game running.
void togglePause(GameState& state, int32_t& pauseToggle);

// A finished level: LEVEL UP on `nextLevel`, or, past `lastLevel`, the win on the last level.
void levelUpOrWin(GameState& state, int32_t& level, int32_t nextLevel, int32_t lastLevel);
