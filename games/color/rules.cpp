// Color screen rules: speed stepping, message countdown, the random colour changes and the quiet ticks between.
#include <algorithm>
#include <cstdlib>

#include "common/random.h"
#include "games/color/color.h"

namespace color {

namespace {

constexpr int speedCount = int(sizeof COLOR_SPEEDS / sizeof COLOR_SPEEDS[0]);

int speedIndex(int32_t speed)
{
    for (int i = 0; i < speedCount; ++i)
        if (COLOR_SPEEDS[i] == speed)
            return i;
    return -1;
}

// One colour component, 0 to 254.
uint8_t randomComponent(Random& random)
{
    return static_cast<uint8_t>(random.next() % 255);
}

}  // namespace

void reset(ColorScreen& screen)
{
    screen.speed = COLOR_DEFAULT_SPEED;
    screen.state = STATE_RUNNING;
    screen.messageCountdown = 0;
    screen.color = RGB_BLACK;
    screen.needsRepaint = true;
}

void cycleSpeed(ColorScreen& screen, SpeedDirection direction)
{
    const int i = speedIndex(screen.speed);
    if (i >= 0) {
        const int step = direction == SpeedDirection::Forward ? 1 : speedCount - 1;
        screen.speed = COLOR_SPEEDS[(i + step) % speedCount];
    }
    screen.messageCountdown = COLOR_MESSAGE_TICKS;
}

void handleCommand(ColorScreen& screen, Command command)
{
    switch (command) {
    case CMD_UP:
    case CMD_RIGHT:
        cycleSpeed(screen, SpeedDirection::Forward);
        screen.needsRepaint = true;
        break;
    case CMD_DOWN:
    case CMD_LEFT:
        cycleSpeed(screen, SpeedDirection::Back);
        screen.needsRepaint = true;
        break;
    case CMD_SELECT:
        screen.needsRepaint = true;
        break;
    default:
        break;
    }
}

void tick(ColorScreen& screen, Random& random)
{
    screen.tickCount += 1;
    if (screen.messageCountdown != 0) {
        screen.messageCountdown -= 1;
        if (screen.messageCountdown == 0)
            screen.needsRepaint = true;
    }
    if (screen.tickCount >= screen.speed) {
        screen.tickCount = 0;
        // Red, green, blue in this order.
        const uint8_t red = randomComponent(random);
        const uint8_t green = randomComponent(random);
        const uint8_t blue = randomComponent(random);
        screen.color = Rgb{red, green, blue};
        screen.needsRepaint = true;
    }
}

uint64_t quietTicks(const ColorScreen& screen)
{
    const bool white = screen.speed > COLOR_FASTEST_SHOWN_COLOUR_SPEED;
    const uint64_t beforeColour = white ? QUIET_UNTIL_INPUT : countsBeforeDue(screen.tickCount, screen.speed);
    if (screen.messageCountdown == 0)
        return beforeColour;
    // The message goes at the tick that counts it down to 0.
    return std::min(beforeColour, uint64_t(std::max(0, screen.messageCountdown - 1)));
}

void skipTicks(ColorScreen& screen, uint64_t n, Random& random)
{
    while (n > 0) {
        // Without a message, the ticks before the one that changes the colour only count.
        const uint64_t counted =
            screen.messageCountdown == 0 ? std::min(n, countsBeforeDue(screen.tickCount, screen.speed)) : 0;
        screen.tickCount += int32_t(counted);
        n -= counted;
        if (n > 0) {
            tick(screen, random);
            n -= 1;
        }
    }
}

} // namespace color
