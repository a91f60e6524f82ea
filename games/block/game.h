// Block as the menu and the shell know it: its record, its menu entry and how it takes the keys around it.
#pragma once

#include "common/game_description.h"
#include "games/block/block.h"
#include "games/block/invariants.h"

namespace block {
// Its menu icon, in the 50 x 50 frame whose top-left corner is (x, y): lit or white.
void drawIcon(Painter& p, int x, int y, bool on);
using Record = BlockGame;
inline constexpr GameDescription GAME = {"block", "Block", drawIcon, 3, FocusLoss::Pause, false, {}, nullptr, HistoryKeys::Ignored};
} // namespace block
