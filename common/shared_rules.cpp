// The pause toggle and the level-up-or-win rule shared by the games.
#include "common/shared_rules.h"

void togglePause(GameState& state, int32_t& pauseToggle)
{
    state = pauseToggle == 1 ? STATE_PAUSED : STATE_RUNNING;
    pauseToggle = 1 - pauseToggle;
}

void levelUpOrWin(GameState& state, int32_t& level, int32_t nextLevel, int32_t lastLevel)
{
    if (nextLevel > lastLevel) {
        level = lastLevel;
        state = STATE_WON;
    } else {
        level = nextLevel;
        state = STATE_LEVEL_UP;
    }
}
