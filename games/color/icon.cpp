// Color's menu icon: three rings, in its 50 x 50 frame.
#include "games/color/game.h"

namespace color {

void drawIcon(Painter& p, int x, int y, bool on)
{
    const Rgb lit[3] = {RGB_RED, RGB_YELLOW, RGB_GREEN};
    const int box[3][3] = {{5, 5, 15}, {30, 9, 16}, {13, 25, 18}};
    for (int i = 0; i < 3; ++i) {
        p.setPen(on ? lit[i] : RGB_WHITE);
        p.drawEllipse(x + box[i][0], y + box[i][1], box[i][2], box[i][2]);
    }
}

} // namespace color
