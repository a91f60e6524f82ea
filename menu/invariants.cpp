// Range checks of the menu record.
#include "menu/invariants.h"

#include "menu/layout.h"

std::string invariantViolation(const MainMenu& m)
{
    if (m.selectedEntry < 1 || m.selectedEntry > MENU_ENTRY_COUNT)
        return "selected entry " + std::to_string(m.selectedEntry);
    if (m.messageCountdown < 0 || m.messageCountdown > MENU_MESSAGE_TICKS)
        return "messageCountdown " + std::to_string(m.messageCountdown) + " out of 0..15";
    const int32_t pace = ticksPerStep(m.level);
    if (pace <= 0)
        return "level " + std::to_string(m.level) + " has no animation pace";
    if (m.tickCount < 0 || m.tickCount >= pace)
        return "tickCount " + std::to_string(m.tickCount) + " at level " + std::to_string(m.level);
    // The count wraps past the credit line once no message shows, and a message lasts a few steps.
    const int32_t messageSteps = (MENU_MESSAGE_TICKS + pace - 1) / pace;
    const int32_t highest = MENU_CREDIT_LAST_STEP + (m.messageCountdown == 0 ? 0 : messageSteps);
    if (m.animationCounter < 0 || m.animationCounter > highest)
        return "animationCounter " + std::to_string(m.animationCounter) + " out of 0.." + std::to_string(highest);
    return {};
}
