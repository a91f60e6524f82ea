// The menu's entries, one row each: the icon's framed box, its name's box, the name and the icon's
// drawing. The rules, the clicks and the drawing all read this table.
#pragma once

#include <iterator>

#include "common/painter.h"
#include "menu/icons.h"

struct MenuEntry {
    int frameX, frameY; // the 50 x 50 frame around the icon
    int labelX, labelY; // the 70 x 22 box the name is written in, from its left edge
    const char* label;
    void (*drawIcon)(Painter& p, bool on);
};

constexpr int MENU_FRAME_SIZE = 50;
constexpr int MENU_LABEL_WIDTH = 70;
constexpr int MENU_LABEL_HEIGHT = 22;
// Entries in rows of three, the first row on top.
constexpr int MENU_COLUMNS = 3;

// Entry e (1, 2 ...) at index e - 1; entry e starts screen e.
constexpr MenuEntry MENU_ENTRIES[] = {
    {25, 35, 28, 85, "Block", blockIcon},
    {95, 35, 97, 85, "Snake", snakeIcon},
    {165, 35, 170, 85, "Color", colorIcon},
    {25, 125, 30, 175, "PBox", pboxIcon},
    {95, 125, 100, 175, "Mine", mineIcon},
};
constexpr int MENU_ENTRY_COUNT = int(std::size(MENU_ENTRIES));

constexpr const MenuEntry& menuEntry(int entry)
{
    return MENU_ENTRIES[entry - 1];
}
