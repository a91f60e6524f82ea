// PBox as the menu and the shell know it: its record, its menu entry and how it takes the keys around it.
#pragma once

#include "common/game_description.h"
#include "games/pbox/hint.h"
#include "games/pbox/pbox.h"
#include "games/pbox/invariants.h"

namespace pbox {
// Its menu icon, in the 50 x 50 frame whose top-left corner is (x, y): lit or white.
void drawIcon(Painter& p, int x, int y, bool on);
using Record = PBoxGame;
inline constexpr GameDescription GAME = {"pbox", "PBox", drawIcon, 5, FocusLoss::Nothing, true, PBOX_HINT_DIALOG, PBOX_HINT_TOUCH_TEXT, HistoryKeys::Taken};
} // namespace pbox
