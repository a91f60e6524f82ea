// The one list of screens. Adding a screen: its folder under games/, its ScreenId, one entry here.
#include "shell/screens.h"

#include "games/block/block.h"
#include "games/block/invariants.h"
#include "games/color/color.h"
#include "games/color/invariants.h"
#include "games/mine/hint.h"
#include "games/mine/invariants.h"
#include "games/mine/mine.h"
#include "games/pbox/hint.h"
#include "games/pbox/invariants.h"
#include "games/pbox/pbox.h"
#include "games/snake/invariants.h"
#include "games/snake/snake.h"
#include "menu/invariants.h"
#include "menu/menu.h"

namespace {

constexpr ScreenEntry SCREENS[] = {
    screenEntry<MainMenu, FocusLoss::Nothing>(SCREEN_MENU, "menu", KEY_HELP_DIALOG),
    screenEntry<BlockGame, FocusLoss::Pause>(SCREEN_BLOCK, "block", KEY_HELP_DIALOG),
    screenEntry<SnakeGame, FocusLoss::Pause>(SCREEN_SNAKE, "snake", KEY_HELP_DIALOG),
    screenEntry<ColorScreen, FocusLoss::Nothing>(SCREEN_COLOR, "color", KEY_HELP_DIALOG),
    screenEntry<PBoxGame, FocusLoss::Nothing>(SCREEN_PBOX, "pbox", PBOX_HINT_DIALOG, HistoryKeys::Taken),
    screenEntry<MineGame, FocusLoss::Nothing>(SCREEN_MINE, "mine", MINE_HINT_DIALOG),
};

constexpr bool inScreenIdOrder()
{
    for (int i = 0; i < int(std::size(SCREENS)); ++i)
        if (SCREENS[i].id != i)
            return false;
    return true;
}
static_assert(inScreenIdOrder(), "the table is indexed by ScreenId");

} // namespace

std::span<const ScreenEntry> screenTable()
{
    return SCREENS;
}
