// The table of screens as the shell reads it, and the compile-time checks that the screens, the
// menu's rows, the named ScreenIds and the games CMake builds agree.
#include "shell/screens.h"

#include <array>
#include <string_view>
#include <type_traits>

#include "menu/layout.h"
#include "shell/screen_table.h"

namespace {

// Flattens the typed tuple SCREEN_TABLE into an array of plain ScreenEntry values at compile time,
// so that callers can index screens without knowing their record types. The static_asserts then
// tie that array to the menu's rows, the named ScreenIds and, when PELMORA_GAME_FOLDERS is
// defined, the folder list, so a mismatch stops the build. At run time, screenTable hands out a
// view of the array and touchTextOf exchanges a shown help text for its touch wording.
constexpr auto SCREENS = std::apply(
    [](const auto&... typed) { return std::array<ScreenEntry, sizeof...(typed)>{typed.entry...}; }, SCREEN_TABLE);

constexpr bool inScreenIdOrder()
{
    for (int i = 0; i < int(std::size(SCREENS)); ++i)
        if (SCREENS[i].id != i)
            return false;
    return true;
}
static_assert(inScreenIdOrder(), "the table is indexed by ScreenId");

// (By record type: GCC does not compare the addresses of distinct objects at compile time under
// -fsanitize=undefined.)
constexpr bool eachRecordTypeOnce()
{
    bool once = true;
    // Counts the whole table again for each entry, so a record type listed twice gives 2 and
    // fails. Shell::record<R>() relies on this: it returns the first screen whose record is an R.
    forEachScreen([&once](const auto& typed) {
        once = once && screensWithRecord<typename std::decay_t<decltype(typed)>::Record>() == 1;
    });
    return once;
}
static_assert(eachRecordTypeOnce(), "each screen of SCREEN_TABLE has a record type of its own");

// True when `name` is `label` in lower case.
constexpr bool lowerCaseOf(std::string_view name, std::string_view label)
{
    // Equal lengths keep label[i] in range below.
    if (name.size() != label.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = label[i];
        // Folds only A to Z of the label: "block" matches "Block", but a name with a capital never
        // matches.
        if (name[i] != (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c))
            return false;
    }
    return true;
}

constexpr bool menuEntryStartsItsScreen()
{
    // Starts at 1 because place 0 is the menu itself, which has no row of its own.
    for (int e = 1; e <= MENU_ENTRY_COUNT; ++e)
        if (!lowerCaseOf(SCREENS[e].name, menuEntry(e).label))
            return false;
    return true;
}
static_assert(int(std::size(SCREENS)) == MENU_ENTRY_COUNT + 1,
              "each game has one screen in SCREEN_TABLE (shell/screen_table.h) and one row in MENU_ROWS "
              "(menu/layout.h)");
static_assert(menuEntryStartsItsScreen(),
              "menu entry e starts screen e: MENU_ROWS (menu/layout.h) and SCREEN_TABLE (shell/screen_table.h) "
              "list the games in the same order, each screen named as its menu entry in lower case");

static_assert(screenIdOf<MainMenu>() == SCREEN_MENU,
              "the menu is the first screen of SCREEN_TABLE: the shell starts on it and returns to it");
static_assert(screenIdOf<block::Record>() == SCREEN_BLOCK, "SCREEN_BLOCK (common/screen.h) names Block's place");
static_assert(screenIdOf<snake::Record>() == SCREEN_SNAKE, "SCREEN_SNAKE (common/screen.h) names Snake's place");
static_assert(screenIdOf<color::Record>() == SCREEN_COLOR, "SCREEN_COLOR (common/screen.h) names Color's place");
static_assert(screenIdOf<pbox::Record>() == SCREEN_PBOX, "SCREEN_PBOX (common/screen.h) names PBox's place");
static_assert(screenIdOf<mine::Record>() == SCREEN_MINE, "SCREEN_MINE (common/screen.h) names Mine's place");

#ifdef PELMORA_GAME_FOLDERS
// The folders of the pelmora_game() calls, separated by commas: one for each game of the table,
// named as its screen.
constexpr std::string_view GAME_FOLDERS = PELMORA_GAME_FOLDERS;

constexpr bool builtAsListed()
{
    std::size_t folders = 0;
    // With "block,snake" the first round takes "block" and leaves "snake"; the second finds no
    // comma, takes the rest and ends with folders at 2, which needs 3 screens, menu included.
    for (std::string_view rest = GAME_FOLDERS; !rest.empty(); ++folders) {
        const std::size_t comma = rest.find(',');
        const std::string_view folder = rest.substr(0, comma);
        bool listed = false;
        for (std::size_t i = 1; i < std::size(SCREENS); ++i)
            listed = listed || folder == SCREENS[i].name;
        if (!listed)
            return false;
        // The npos case needs its own branch: npos + 1 wraps to 0, and the same rest would come
        // round forever.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    // Known names alone would let a shorter list pass; the count catches it.
    return folders + 1 == std::size(SCREENS);
}
static_assert(builtAsListed(), "each game has one pelmora_game(<folder>) call (CMakeLists.txt) and one screen "
                               "in SCREEN_TABLE (shell/screen_table.h), named as its folder");
#endif

} // namespace

const char* touchTextOf(const Translator& translator, const char* shown)
{
    if (!shown)
        return shown;
    // Compares characters, not pointers, against the translated texts, since `shown` is what the
    // dialog displays.
    const auto same = [shown](const char* text) { return text && std::string_view(text) == shown; };
    if (same(translator.text(KEY_HELP_DIALOG.text)))
        return translator.textIn("touch", KEY_HELP_TOUCH_TEXT);
    // Stays `shown` when no game's hint matches or the matching game has no touchHint.
    const char* touch = shown;
#define PELMORA_TOUCH_HINT_OF(game)                                                                                  \
    if (game::GAME.ownHint && game::GAME.touchHint && same(translator.text(game::GAME.hint.text)))                 \
        touch = translator.textIn("touch", game::GAME.touchHint);
    PELMORA_FOR_EACH_GAME(PELMORA_TOUCH_HINT_OF)
#undef PELMORA_TOUCH_HINT_OF
    return touch;
}

std::span<const ScreenEntry> screenTable()
{
    // The array has static storage, so the span stays valid for the whole run.
    return SCREENS;
}
