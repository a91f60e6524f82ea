// Block's menu icon: four blocks, in its 50 x 50 frame.
#include "games/block/game.h"

namespace block {

void drawIcon(Painter& p, int x, int y, bool on)
{
    const Rgb lit[4] = {RGB_RED, RGB_LIGHT_ORANGE, RGB_YELLOW, RGB_GREEN};
    const int xy[4][2] = {{10, 10}, {25, 10}, {10, 25}, {25, 25}};
    for (int i = 0; i < 4; ++i) {
        p.fillRect(x + xy[i][0], y + xy[i][1], 15, 15, on ? lit[i] : RGB_WHITE);
        p.drawRect(x + xy[i][0], y + xy[i][1], 15, 15);
    }
}

} // namespace block
