// The one list of screens, with each entry's record type kept for code that visits every screen.
// The menu first, then every game the pelmora_game() lines list (games/<folder>/game.h describes
// each); shell/screens.cpp checks that the menu's rows agree.
#pragma once

#include <cstdint>
#include <tuple>
#include <type_traits>

#include "games/list.h"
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
#define PELMORA_SCREEN_OF(game)                                                                                    \
    , typedScreenEntry<game::Record, game::GAME.focusLoss>(                                                        \
          game::GAME.name, game::GAME.ownHint ? game::GAME.hint : KEY_HELP_DIALOG, game::GAME.history)
inline constexpr auto SCREEN_TABLE = numberedScreens(typedScreenEntry<MainMenu, FocusLoss::Nothing>("menu", KEY_HELP_DIALOG)
                                                         PELMORA_FOR_EACH_GAME(PELMORA_SCREEN_OF));
#undef PELMORA_SCREEN_OF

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
