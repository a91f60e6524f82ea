// The Mine screen: its record and the four screen operations.
#pragma once

#include "common/screen.h"

struct MineGame {
    GameState state;
    bool needsRepaint;
};

void reset(MineGame& game);
void handleCommand(MineGame& game, Command command);
void tick(MineGame& game);
void paint(MineGame& game, Painter& painter);
