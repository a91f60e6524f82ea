// The table of screens as the shell reads it: the entries of SCREEN_TABLE (shell/screen_table.h) in an array.
#include "shell/screens.h"

#include <array>

#include "shell/screen_table.h"

namespace {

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

} // namespace

std::span<const ScreenEntry> screenTable()
{
    return SCREENS;
}
