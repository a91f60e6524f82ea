// Pacing table and status banner shared by the games.
#include "common/random.h"
#include "common/screen.h"

#include <cstdlib>

int ticksPerStep(int32_t level)
{
    switch (level) {
    case 0:
    case 1: return 5;
    case 2: return 4;
    case 3:
    case 4: return 3;
    case 5:
    case 6: return 2;
    case 7:
    case 8: return 1;
    default: return 0;
    }
}


bool countTowardsRepaint(int32_t& tickCount, int32_t every)
{
    tickCount += 1;
    if (tickCount < every)
        return false;
    tickCount = 0;
    return true;
}

uint64_t countsBeforeDue(int32_t tickCount, int32_t every)
{
    return every - 1 > tickCount ? uint64_t(int64_t(every) - 1 - tickCount) : 0;
}

uint64_t pacedRepaintQuietTicks(int32_t state, int32_t tickCount, int32_t every)
{
    if (state == STATE_LEVEL_UP || state == STATE_WON)
        return countsBeforeDue(tickCount, every);
    return QUIET_UNTIL_INPUT;
}

uint64_t steppedGameQuietTicks(int32_t state, int32_t tickCount, int32_t level)
{
    if (state == STATE_PAUSED || state == STATE_GAME_OVER)
        return QUIET_UNTIL_INPUT;
    return countsBeforeDue(tickCount, ticksPerStep(level));
}

bool skipCountedTicks(int32_t& tickCount, int32_t every, uint64_t n)
{
    if (n == 0)
        return false;
    // After one count the counter is below `every` (0 when `every` is 1 or less), and from there
    // it comes back to the same value every max(every, 1) counts, each round with one due.
    bool due = countTowardsRepaint(tickCount, every);
    n -= 1;
    const uint64_t round = uint64_t(every > 1 ? every : 1);
    if (n >= round)
        due = true;
    for (uint64_t rest = n % round; rest > 0; --rest)
        due = countTowardsRepaint(tickCount, every) || due;
    return due;
}

bool countTowardsStep(int32_t& tickCount, int32_t level)
{
    return countTowardsRepaint(tickCount, ticksPerStep(level));
}

static void drawCircles(Painter& painter, int count, Random& random)
{
    for (int i = 0; i < count; ++i) {
        // The order of the six draws is part of the shared random sequence.
        const int red = random.next() % 255;
        const int green = random.next() % 255;
        const int blue = random.next() % 255;
        painter.setPen(Rgb{uint8_t(red), uint8_t(green), uint8_t(blue)});
        const int d = random.next() % 12 + 8;
        const int x = random.next() % 225 + 15;
        const int y = random.next() % 305 + 15;
        painter.drawEllipse(x, y, d, d);
    }
}

void drawStatusOverlay(Painter& painter, int32_t state, const BannerAnchors& a, Random& random)
{
    if (state == STATE_GAME_OVER)
        painter.drawText(a.gameOverX, a.bannerY, BANNER_WIDTH, BANNER_HEIGHT, "GAME OVER");
    if (state == STATE_PAUSED)
        painter.drawText(a.pauseX, a.bannerY, BANNER_WIDTH, BANNER_HEIGHT, "PAUSE");
    if (state == STATE_WON)
        painter.drawText(a.youWinX, a.bannerY, BANNER_WIDTH, BANNER_HEIGHT, "YOU WIN");
    if (state == STATE_LEVEL_UP)
        painter.drawText(a.levelUpX, a.bannerY, BANNER_WIDTH, BANNER_HEIGHT, "LEVEL UP");
    if (state == STATE_LEVEL_UP)
        drawCircles(painter, 5, random);
    else if (state == STATE_WON)
        drawCircles(painter, 15, random);
}
