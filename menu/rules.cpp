// Menu navigation, launch request, level-control gesture, animation pacing and the quiet ticks between its changes.
#include "menu/layout.h"
#include "menu/menu.h"

#include <algorithm>

// "By Pelmora devs" is 107 pixels wide in the picture's font: it fits the 110-pixel credit box.
const char* const MENU_CREDIT_TEXT = "Pelmora devs";

void reset(MainMenu& m)
{
    m.needsRepaint = true;
    m.messageCountdown = 0;
    m.selectedEntry = 1;
    m.level = 1;
    m.animationCounter = 0;
    m.launchRequest = false;
    m.levelControlOn = false;
    m.rightPressCount = 0;
}

static void gestureStep(MainMenu& m)
{
    m.rightPressCount += 1;
    if (m.rightPressCount > MENU_UNLOCK_COUNT && !m.levelControlOn) {
        m.messageCountdown = MENU_MESSAGE_TICKS;
        m.levelControlOn = true;
    }
}

void handleCommand(MainMenu& m, Command command)
{
    int32_t& s = m.selectedEntry;
    switch (command) {
    case CMD_UP:
        if (s > MENU_COLUMNS)
            s -= MENU_COLUMNS;
        break;
    case CMD_DOWN:
        if (s + MENU_COLUMNS <= MENU_ENTRY_COUNT)
            s += MENU_COLUMNS;
        break;
    case CMD_LEFT:
        if (s <= 1) {
            s = MENU_ENTRY_COUNT;
        } else {
            if (s == 3)
                m.rightPressCount -= 1;
            s -= 1;
        }
        break;
    case CMD_RIGHT:
        if (s >= MENU_ENTRY_COUNT) {
            s = 1;
            m.rightPressCount -= 1;
        } else {
            if (s == 1)
                gestureStep(m);
            s += 1;
        }
        break;
    case CMD_SELECT:
        m.launchRequest = true;
        break;
    default:
        return;
    }
    m.needsRepaint = true;
}

void tick(MainMenu& m)
{
    m.tickCount += 1;
    if (m.messageCountdown != 0) {
        m.messageCountdown -= 1;
        if (m.messageCountdown <= 0)
            m.needsRepaint = true;
    }
    if (m.tickCount >= ticksPerStep(m.level)) {
        m.needsRepaint = true;
        m.tickCount = 0;
        m.animationCounter += 1;
    }
    // Past the credit line the animation starts again from 0, at the step that asks for the
    // picture showing it, or, while the message hides the grid, once the message has gone.
    if (m.animationCounter > MENU_CREDIT_LAST_STEP && m.messageCountdown == 0)
        m.animationCounter = 0;
}

uint64_t quietTicks(const MainMenu& m)
{
    const int32_t c = m.animationCounter;
    if (m.messageCountdown != 0 || c > MENU_CREDIT_LAST_STEP)
        return 0;
    // Steps until the one that shows "By" (301), the name (303), or nothing again (past the last
    // step, which starts the animation from 0).
    const int64_t steps = c <= 300 ? 301 - int64_t(c) : c <= 302 ? 303 - c : MENU_CREDIT_LAST_STEP + 1 - c;
    const int32_t pace = std::max(ticksPerStep(m.level), 1);
    const uint64_t toFirstStep = countsBeforeDue(m.tickCount, pace) + 1;
    return toFirstStep + uint64_t(steps - 1) * uint64_t(pace) - 1;
}

void skipTicks(MainMenu& m, uint64_t n)
{
    for (; n > 0; --n)
        tick(m);
}
