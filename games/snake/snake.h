// The Snake screen: its record and the four screen operations.
#pragma once

#include "common/screen.h"

struct SnakeGame {
    GameState state;
    bool needsRepaint;
};

void reset(SnakeGame& game);
void handleCommand(SnakeGame& game, Command command);
void tick(SnakeGame& game);
void paint(SnakeGame& game, Painter& painter);

// Frees every segment the game holds (body and food).
void releaseBody(SnakeGame& game);
