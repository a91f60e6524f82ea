// The Block screen: its record and the four screen operations.
#pragma once

#include "common/screen.h"

struct BlockGame {
    GameState state;
    bool needsRepaint;
};

void reset(BlockGame& game);
void handleCommand(BlockGame& game, Command command);
void tick(BlockGame& game);
void paint(BlockGame& game, Painter& painter);
