// The PBox screen: its record and the four screen operations.
#pragma once

#include "common/screen.h"

struct PBoxGame {
    GameState state;
    bool needsRepaint;
};

void reset(PBoxGame& game);
void handleCommand(PBoxGame& game, Command command);
void tick(PBoxGame& game);
void paint(PBoxGame& game, Painter& painter);
