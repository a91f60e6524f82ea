// Range checks of the Color screen record.
#include "games/color/invariants.h"

namespace color {

namespace {

bool isKnownSpeed(int32_t speed)
{
    for (int32_t s : COLOR_SPEEDS)
        if (s == speed)
            return true;
    return false;
}

constexpr int32_t slowestSpeed = COLOR_SPEEDS[sizeof COLOR_SPEEDS / sizeof COLOR_SPEEDS[0] - 1];

}  // namespace

std::string invariantViolation(const ColorScreen& screen)
{
    if (screen.state != STATE_RUNNING)
        return "state is not running";
    if (!isKnownSpeed(screen.speed))
        return "speed " + std::to_string(screen.speed) + " is not one of the six speeds";
    // A tick clears the count once it reaches the speed, so it stays below the slowest one.
    if (screen.tickCount < 0 || screen.tickCount >= slowestSpeed)
        return "tickCount " + std::to_string(screen.tickCount) + " out of 0..99";
    if (screen.messageCountdown < 0 || screen.messageCountdown > COLOR_MESSAGE_TICKS)
        return "messageCountdown " + std::to_string(screen.messageCountdown) + " out of 0..15";
    // Random components are 0..254; black after reset is within that.
    if (screen.color.r == 255 || screen.color.g == 255 || screen.color.b == 255)
        return "colour component 255 never comes from a random change";
    return "";
}

} // namespace color
