// Snake's menu icon: a snake of three and its food, in its 50 x 50 frame.
#include "games/snake/game.h"

namespace snake {

void drawIcon(Painter& p, int x, int y, bool on)
{
    const int xy[4][2] = {{5, 5}, {18, 5}, {31, 5}, {31, 31}};
    for (int i = 0; i < 4; ++i) {
        const Rgb lit = i < 3 ? RGB_LIGHT_ORANGE : RGB_RED;
        p.fillRect(x + xy[i][0], y + xy[i][1], 13, 13, on ? lit : RGB_WHITE);
        p.drawRect(x + xy[i][0], y + xy[i][1], 13, 13);
    }
}

} // namespace snake
