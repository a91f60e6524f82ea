// The one list of screens, with each entry's record type kept for code that visits every screen.
// Adding a game: its folder under games/ (one pelmora_game() call in the top CMakeLists.txt), one
// entry here and its row in the menu (MENU_ROWS, menu/layout.h); shell/screens.cpp checks that
// the three agree.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>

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
// The entry of the screen whose record is R, with SCREEN_MENU standing in for its ScreenId until
// numberedScreens gives it its place in SCREEN_TABLE.
template <class R, FocusLoss OnFocusLoss>
constexpr TypedScreenEntry<R> typedScreenEntry(const char* name, DialogText help,
                                               HistoryKeys history = HistoryKeys::Ignored)
{
    return {screenEntry<R, OnFocusLoss>(SCREEN_MENU, name, help, history)};
}

// The entries, each given its place as its ScreenId.
template <class... Typed> constexpr std::tuple<Typed...> numberedScreens(Typed... typed)
{
    int32_t place = 0;
    ((typed.entry.id = ScreenId(place++)), ...);
    return {typed...};
}

// The menu first, then the games in the menu's order (MENU_ROWS, menu/layout.h): menu entry e
// starts screen e. A screen's ScreenId is its place here.
inline constexpr auto SCREEN_TABLE = numberedScreens(
    typedScreenEntry<MainMenu, FocusLoss::Nothing>("menu", KEY_HELP_DIALOG),
    typedScreenEntry<BlockGame, FocusLoss::Pause>("block", KEY_HELP_DIALOG),
    typedScreenEntry<SnakeGame, FocusLoss::Pause>("snake", KEY_HELP_DIALOG),
    typedScreenEntry<ColorScreen, FocusLoss::Nothing>("color", KEY_HELP_DIALOG),
    typedScreenEntry<PBoxGame, FocusLoss::Nothing>("pbox", PBOX_HINT_DIALOG, HistoryKeys::Taken),
    typedScreenEntry<MineGame, FocusLoss::Nothing>("mine", MINE_HINT_DIALOG));

// Calls visit(typedEntry) for every screen in ScreenId order; typedEntry's Record is its record type.
template <class Visit> constexpr void forEachScreen(Visit&& visit)
{
    std::apply([&visit](const auto&... typed) { (visit(typed), ...); }, SCREEN_TABLE);
}

// How many screens of the table have record type R (one for every screen's record type).
template <class R> constexpr int screensWithRecord()
{
    int count = 0;
    forEachScreen([&count](const auto& typed) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(typed)>::Record, R>)
            ++count;
    });
    return count;
}

// The ScreenId of the screen whose record is R: its place in the table.
template <class R>
    requires(screensWithRecord<R>() == 1)
constexpr ScreenId screenIdOf()
{
    ScreenId id = SCREEN_MENU;
    forEachScreen([&id](const auto& typed) {
        if constexpr (std::is_same_v<typename std::decay_t<decltype(typed)>::Record, R>)
            id = typed.entry.id;
    });
    return id;
}
