// The commands one pointer press stands for: a short fixed list a screen's hit test fills in order.
#pragma once

#include "common/screen.h"

// Room for the longest walk across a 15 x 15 map and more; filled without allocating.
struct CommandSink {
    static constexpr int CAPACITY = 256;
    Command commands[CAPACITY];
    int count = 0;

    // Appends one command; false (and nothing kept) when the list is full.
    bool add(Command command)
    {
        if (count >= CAPACITY)
            return false;
        commands[count++] = command;
        return true;
    }
};

// A picture pixel: x 0 to 239, y 0 to 319.
constexpr bool insidePicture(int x, int y)
{
    return x >= 0 && y >= 0 && x < PICTURE_WIDTH && y < PICTURE_HEIGHT;
}
