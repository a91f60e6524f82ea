// Mine as the menu and the shell know it: its record, its menu entry and how it takes the keys around it.
#pragma once

#include "common/game_description.h"
#include "games/mine/hint.h"
#include "games/mine/mine.h"
#include "games/mine/invariants.h"

namespace mine {
// Its menu icon, in the 50 x 50 frame whose top-left corner is (x, y): lit or white.
void drawIcon(Painter& p, int x, int y, bool on);
using Record = MineGame;
inline constexpr GameDescription GAME = {"mine", "Mine", drawIcon, 5, FocusLoss::Nothing, true, MINE_HINT_DIALOG, MINE_HINT_TOUCH_TEXT, HistoryKeys::Ignored};
} // namespace mine
