// The Color screen: its record and the four screen operations.
#pragma once

#include "common/screen.h"

struct ColorScreen {
    GameState state;
    bool needsRepaint;
};

void reset(ColorScreen& game);
void handleCommand(ColorScreen& game, Command command);
void tick(ColorScreen& game);
void paint(ColorScreen& game, Painter& painter);
