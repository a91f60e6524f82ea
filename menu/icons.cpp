// The menu's icons: four blocks, a snake, three rings, a box and its goal, a mine and its counts.
#include "menu/icons.h"

#include "common/format.h"

namespace {

// Draws the five icons at fixed coordinates that fall inside their entries' frames, so moving a
// frame in the layout table does not move its icon. The block and snake icons use filledSquare,
// which fills first and then outlines in the caller's pen; the other three set the pen themselves
// and leave it changed.
void filledSquare(Painter& p, int x, int y, int size, Rgb fill)
{
    p.fillRect(x, y, size, size, fill);
    p.drawRect(x, y, size, size);
}

} // namespace

void blockIcon(Painter& p, bool on)
{
    const Rgb lit[4] = {RGB_RED, RGB_LIGHT_ORANGE, RGB_YELLOW, RGB_GREEN};
    // The offsets equal the square size, 15, so the four squares touch.
    const int xy[4][2] = {{35, 45}, {50, 45}, {35, 60}, {50, 60}};
    for (int i = 0; i < 4; ++i)
        filledSquare(p, xy[i][0], xy[i][1], 15, on ? lit[i] : RGB_WHITE);
}

void snakeIcon(Painter& p, bool on)
{
    const int xy[4][2] = {{100, 40}, {113, 40}, {126, 40}, {126, 66}};
    for (int i = 0; i < 4; ++i) {
        const Rgb lit = i < 3 ? RGB_LIGHT_ORANGE : RGB_RED;
        filledSquare(p, xy[i][0], xy[i][1], 13, on ? lit : RGB_WHITE);
    }
}

void colorIcon(Painter& p, bool on)
{
    const Rgb lit[3] = {RGB_RED, RGB_YELLOW, RGB_GREEN};
    // Left, top and diameter of each ring.
    const int box[3][3] = {{170, 40, 15}, {195, 44, 16}, {178, 60, 18}};
    for (int i = 0; i < 3; ++i) {
        p.setPen(on ? lit[i] : RGB_WHITE);
        p.drawEllipse(box[i][0], box[i][1], box[i][2], box[i][2]);
    }
}

void pboxIcon(Painter& p, bool on)
{
    p.setPen(on ? RGB_RED : RGB_WHITE);
    p.drawRect(38, 132, 15, 15);
    p.setPen(on ? RGB_GREEN : RGB_WHITE);
    p.drawEllipse(50, 150, 15, 15);
    // Inset by 3 on each side (15 - 2 * 3 = 9), so both rings share a centre.
    p.drawEllipse(53, 153, 9, 9);
}

void mineIcon(Painter& p, bool on)
{
    p.setPen(on ? RGB_RED : RGB_WHITE);
    p.drawEllipse(109, 133, 13, 13);
    p.drawEllipse(111, 135, 9, 9);
    p.setPen(on ? RGB_GREEN : RGB_WHITE);
    const TextBuffer one = formatInt(1, 2);
    p.drawText(124, 133, 15, 15, one.view());
    p.drawText(109, 148, 15, 15, one.view());
}
