// The one list of screens, with each entry's record type kept for code that visits every screen.
// Adding a game: its folder under games/ (one pelmora_game() call in the top CMakeLists.txt), its
// ScreenId, its menu entry (menu/layout.h) and one entry here.
#pragma once

#include <tuple>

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
#include "shell/dialogs.h"
#include "shell/screen_entry.h"

// A screen's entry and, as a type, its record's.
template <class R> struct TypedScreenEntry {
    using Record = R;
    ScreenEntry entry;
};
template <class R, FocusLoss OnFocusLoss>
constexpr TypedScreenEntry<R> typedScreenEntry(ScreenId id, const char* name, DialogText help,
                                               HistoryKeys history = HistoryKeys::Ignored)
{
    return {screenEntry<R, OnFocusLoss>(id, name, help, history)};
}

// In ScreenId order.
inline constexpr std::tuple SCREEN_TABLE{
    typedScreenEntry<MainMenu, FocusLoss::Nothing>(SCREEN_MENU, "menu", KEY_HELP_DIALOG),
    typedScreenEntry<BlockGame, FocusLoss::Pause>(SCREEN_BLOCK, "block", KEY_HELP_DIALOG),
    typedScreenEntry<SnakeGame, FocusLoss::Pause>(SCREEN_SNAKE, "snake", KEY_HELP_DIALOG),
    typedScreenEntry<ColorScreen, FocusLoss::Nothing>(SCREEN_COLOR, "color", KEY_HELP_DIALOG),
    typedScreenEntry<PBoxGame, FocusLoss::Nothing>(SCREEN_PBOX, "pbox", PBOX_HINT_DIALOG, HistoryKeys::Taken),
    typedScreenEntry<MineGame, FocusLoss::Nothing>(SCREEN_MINE, "mine", MINE_HINT_DIALOG),
};

// Calls visit(typedEntry) for every screen in ScreenId order; typedEntry's Record is its record type.
template <class Visit> constexpr void forEachScreen(Visit&& visit)
{
    std::apply([&visit](const auto&... typed) { (visit(typed), ...); }, SCREEN_TABLE);
}
