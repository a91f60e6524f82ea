// The Color screen: a full-screen random colour at one of six speeds, white at the slowest.
#pragma once

#include <cstdint>

#include "common/painter.h"
#include "common/screen.h"

namespace color {

// Speeds in timer ticks per colour, slowest last; the slowest shows a steady white screen.
constexpr int32_t COLOR_SPEEDS[] = {5, 10, 20, 30, 50, 100};
constexpr int32_t COLOR_DEFAULT_SPEED = 10;
// Above this speed the screen is plain white instead of the colour.
constexpr int32_t COLOR_FASTEST_SHOWN_COLOUR_SPEED = 50;
// Ticks the speed message stays after a speed change (1.5 s).
constexpr int32_t COLOR_MESSAGE_TICKS = 15;

struct ColorScreen {
    int32_t speed;             // ticks between two colour changes, one of COLOR_SPEEDS
    int32_t tickCount;         // ticks since the last colour change; reset leaves it alone
    int32_t messageCountdown;  // ticks left to show the speed message; 0 shows none
    Rgb color;                 // the colour now filling the screen
    GameState state;           // always STATE_RUNNING once reset
    bool needsRepaint;
};

enum class SpeedDirection { Forward, Back };

void reset(ColorScreen& screen);
void handleCommand(ColorScreen& screen, Command command);
void tick(ColorScreen& screen, Random& random);
void paint(const ColorScreen& screen, Painter& painter);

// How many of the next ticks change nothing that shows: those before the next colour change and
// before the message goes; on the steady white light without its message all until the next key
// (the colour still changes and draws its random numbers at the pace, but nothing shows it).
uint64_t quietTicks(const ColorScreen& screen);
// The same as n ticks (any n), with one real tick per colour change or message tick.
void skipTicks(ColorScreen& screen, uint64_t n, Random& random);

// Moves the speed one place in the cyclic speed order and shows the message afresh.
void cycleSpeed(ColorScreen& screen, SpeedDirection direction);

} // namespace color
