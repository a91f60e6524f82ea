// Mine's menu icon: a mine and its counts, in its 50 x 50 frame.
#include "games/mine/game.h"

#include "common/format.h"
namespace mine {

void drawIcon(Painter& p, int x, int y, bool on)
{
    p.setPen(on ? RGB_RED : RGB_WHITE);
    p.drawEllipse(x + 14, y + 8, 13, 13);
    p.drawEllipse(x + 16, y + 10, 9, 9);
    p.setPen(on ? RGB_GREEN : RGB_WHITE);
    const TextBuffer one = formatInt(1, 2);
    p.drawText(x + 29, y + 8, 15, 15, one.view());
    p.drawText(x + 14, y + 23, 15, 15, one.view());
}

} // namespace mine
