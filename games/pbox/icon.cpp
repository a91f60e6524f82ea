// PBox's menu icon: a box and its goal, in its 50 x 50 frame.
#include "games/pbox/game.h"

namespace pbox {

void drawIcon(Painter& p, int x, int y, bool on)
{
    p.setPen(on ? RGB_RED : RGB_WHITE);
    p.drawRect(x + 13, y + 7, 15, 15);
    p.setPen(on ? RGB_GREEN : RGB_WHITE);
    p.drawEllipse(x + 25, y + 25, 15, 15);
    p.drawEllipse(x + 28, y + 28, 9, 9);
}

} // namespace pbox
