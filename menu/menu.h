// The main menu: its entries (menu/layout.h) in rows of three, the credit line and the level-control gesture.
#pragma once

#include "common/command_sink.h"
#include "common/screen.h"

// Net Right presses from entry 1 needed before the next one turns the level keys on.
constexpr int MENU_UNLOCK_COUNT = 5;
// Ticks the "LevelControl On" message shows.
constexpr int MENU_MESSAGE_TICKS = 15;
// The credit line shows "By" after animation step 300, "By <name>" after 302, up to this step;
// past it the animation starts again from 0.
constexpr int MENU_CREDIT_LAST_STEP = 330;
// The name shown after "By" in the credit line.
extern const char* const MENU_CREDIT_TEXT;

struct MainMenu {
    int32_t level;
    int32_t tickCount;
    int32_t animationCounter;
    int32_t messageCountdown;
    int32_t rightPressCount;
    int32_t selectedEntry;
    bool levelControlOn;
    bool launchRequest;
    bool needsRepaint;
};

void reset(MainMenu& menu);
void handleCommand(MainMenu& menu, Command command);
void tick(MainMenu& menu);
void paint(const MainMenu& menu, Painter& painter);
// A click on an entry's icon or name: the arrows that move the highlight there without touching
// the level-control gesture, then CMD_SELECT; nothing elsewhere or while the message shows.
// Both buttons do the same.
void pointerCommands(const MainMenu& menu, int x, int y, bool secondary, CommandSink& sink);

// How many of the next ticks change nothing that shows: those before the animation step that
// shows or hides part of the credit line, none while the level-control message shows.
uint64_t quietTicks(const MainMenu& menu);
// The same as n ticks, for n no more than quietTicks (at most one round of the animation).
void skipTicks(MainMenu& menu, uint64_t n);
