// The menu's entries, one row each (name, icon drawing, name's indent), placed by their order in
// rows of three: the rules, the clicks and the drawing all read this table.
#pragma once

#include <array>
#include <cstddef>

#include "common/painter.h"
#include "games/list.h"

// One entry as the menu is told it: what the game is called, how its icon is drawn, and how far
// right of its frame's left edge its name starts (names of different widths look centred).
struct MenuRow {
    const char* label;
    void (*drawIcon)(Painter& p, int x, int y, bool on);
    int labelIndent;
};

// One entry placed: its frame and its name's box, from its place in the table.
struct MenuEntry {
    int frameX, frameY; // the 50 x 50 frame around the icon
    int labelX, labelY; // the 70 x 22 box the name is written in, from its left edge
    const char* label;
    void (*drawIcon)(Painter& p, int x, int y, bool on);
};

constexpr int MENU_FRAME_SIZE = 50;
constexpr int MENU_LABEL_WIDTH = 70;
constexpr int MENU_LABEL_HEIGHT = 22;
// Entries in rows of three, the first row on top: the first frame's corner, the steps to the next
// column and row, and the name's box just under its frame.
constexpr int MENU_COLUMNS = 3;
constexpr int MENU_FIRST_FRAME_X = 25;
constexpr int MENU_FIRST_FRAME_Y = 35;
constexpr int MENU_COLUMN_STEP = 70;
constexpr int MENU_ROW_STEP = 90;
constexpr int MENU_LABEL_BELOW_FRAME = MENU_FRAME_SIZE;
// The lowest a name's box may reach: the bottom edge of the menu's inner border.
constexpr int MENU_LOWEST_Y = 296;

// Entry e (1, 2 ...) at index e - 1, one for each game in the order of the pelmora_game() lines;
// entry e starts screen e (shell/screen_table.h lists the screens in the same order).
#define PELMORA_MENU_ROW_OF(game) MenuRow{game::GAME.label, game::GAME.drawIcon, game::GAME.labelIndent},
constexpr MenuRow MENU_ROWS[] = {PELMORA_FOR_EACH_GAME(PELMORA_MENU_ROW_OF)};
#undef PELMORA_MENU_ROW_OF
constexpr int MENU_ENTRY_COUNT = int(std::size(MENU_ROWS));

// The row at index i, placed in its column and row.
constexpr MenuEntry placedMenuEntry(int index, const MenuRow& row)
{
    const int frameX = MENU_FIRST_FRAME_X + index % MENU_COLUMNS * MENU_COLUMN_STEP;
    const int frameY = MENU_FIRST_FRAME_Y + index / MENU_COLUMNS * MENU_ROW_STEP;
    return {frameX, frameY, frameX + row.labelIndent, frameY + MENU_LABEL_BELOW_FRAME, row.label, row.drawIcon};
}

constexpr std::array<MenuEntry, MENU_ENTRY_COUNT> placedMenuEntries()
{
    std::array<MenuEntry, MENU_ENTRY_COUNT> entries{};
    for (int i = 0; i < MENU_ENTRY_COUNT; ++i)
        entries[i] = placedMenuEntry(i, MENU_ROWS[i]);
    return entries;
}

constexpr std::array<MenuEntry, MENU_ENTRY_COUNT> MENU_ENTRIES = placedMenuEntries();

static_assert(MENU_ENTRY_COUNT >= 1, "the menu needs at least one entry");
static_assert(MENU_ENTRIES[MENU_ENTRY_COUNT - 1].labelY + MENU_LABEL_HEIGHT <= MENU_LOWEST_Y,
              "the menu holds three rows of three entries: a further row would cross its border");

constexpr const MenuEntry& menuEntry(int entry)
{
    return MENU_ENTRIES[entry - 1];
}
