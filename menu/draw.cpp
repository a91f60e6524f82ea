// Menu drawing: frames, grid, the five icons and labels, credit line and message.
#include <string_view>

#include "common/format.h"
#include "menu/layout.h"
#include "menu/menu.h"

namespace {

void filledSquare(Painter& p, int x, int y, int size, Rgb fill)
{
    p.fillRect(x, y, size, size, fill);
    p.drawRect(x, y, size, size);
}

void label(Painter& p, int entry, bool selected)
{
    const MenuEntryBoxes& e = MENU_ENTRY_BOXES[entry - 1];
    p.setPen(selected ? RGB_GREEN : RGB_WHITE);
    p.drawText(e.labelX, e.labelY, MENU_LABEL_WIDTH, MENU_LABEL_HEIGHT, e.label);
    p.setPen(RGB_BLACK);
}

void blockIcon(Painter& p, bool on)
{
    const Rgb lit[4] = {RGB_RED, RGB_LIGHT_ORANGE, RGB_YELLOW, RGB_GREEN};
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

void creditLine(const MainMenu& m, Painter& p)
{
    const int c = m.animationCounter;
    std::string_view text;
    TextBuffer full;
    if (c > MENU_CREDIT_LAST_STEP)
        return;
    if (c > 302) {
        full.append("By ");
        full.append(MENU_CREDIT_TEXT);
        text = full.view();
    } else if (c > 300) {
        text = "By";
    } else {
        return;
    }
    p.setPen(RGB_BLACK);
    p.drawText(120, 298, 110, 22, text);
}

} // namespace

void paint(const MainMenu& m, Painter& p)
{
    p.setPen(RGB_WHITE);
    p.drawRect(14, 24, 212, 272);
    p.drawRect(12, 22, 216, 276);
    if (m.messageCountdown != 0) {
        p.drawText(60, 138, 140, 22, "LevelControl On");
        return;
    }
    for (int e = 1; e <= 5; ++e) {
        p.setPen(e == m.selectedEntry ? RGB_GREEN : RGB_WHITE);
        p.drawRect(MENU_ENTRY_BOXES[e - 1].frameX, MENU_ENTRY_BOXES[e - 1].frameY, MENU_FRAME_SIZE, MENU_FRAME_SIZE);
    }
    const int s = m.selectedEntry;
    p.setPen(RGB_BLACK);
    blockIcon(p, s == 1);
    label(p, 1, s == 1);
    snakeIcon(p, s == 2);
    label(p, 2, s == 2);
    colorIcon(p, s == 3);
    label(p, 3, s == 3);
    pboxIcon(p, s == 4);
    label(p, 4, s == 4);
    mineIcon(p, s == 5);
    label(p, 5, s == 5);
    creditLine(m, p);
}
