// Color as the menu and the shell know it: its record, its menu entry and how it takes the keys around it.
#pragma once

#include "common/game_description.h"
#include "games/color/color.h"
#include "games/color/invariants.h"

namespace color {
// Its menu icon, in the 50 x 50 frame whose top-left corner is (x, y): lit or white.
void drawIcon(Painter& p, int x, int y, bool on);
using Record = ColorScreen;
inline constexpr GameDescription GAME = {"color", "Color", drawIcon, 5, FocusLoss::Nothing, false, {}, nullptr, HistoryKeys::Ignored};
} // namespace color
