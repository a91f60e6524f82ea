// Where the menu's five entries are drawn: each icon's framed box and its name's box, for drawing and clicks.
#pragma once

struct MenuEntryBoxes {
    int frameX, frameY; // the 50 x 50 frame around the icon
    int labelX, labelY; // the 70 x 22 box the name is written in, from its left edge
    const char* label;
};

constexpr int MENU_FRAME_SIZE = 50;
constexpr int MENU_LABEL_WIDTH = 70;
constexpr int MENU_LABEL_HEIGHT = 22;

// Entries 1 to 5 at indexes 0 to 4.
constexpr MenuEntryBoxes MENU_ENTRY_BOXES[5] = {
    {25, 35, 28, 85, "Block"},
    {95, 35, 97, 85, "Snake"},
    {165, 35, 170, 85, "Color"},
    {25, 125, 30, 175, "PBox"},
    {95, 125, 100, 175, "Mine"},
};
