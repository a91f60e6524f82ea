// Menu drawing: frames, each entry's icon and label from the entry table, credit line and message.
#include <string_view>

#include "common/format.h"
#include "menu/layout.h"
#include "menu/menu.h"

namespace {

void label(Painter& p, const MenuEntry& e, bool selected)
{
    p.setPen(selected ? RGB_GREEN : RGB_WHITE);
    p.drawText(e.labelX, e.labelY, MENU_LABEL_WIDTH, MENU_LABEL_HEIGHT, e.label);
    p.setPen(RGB_BLACK);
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
    for (int e = 1; e <= MENU_ENTRY_COUNT; ++e) {
        p.setPen(e == m.selectedEntry ? RGB_GREEN : RGB_WHITE);
        p.drawRect(menuEntry(e).frameX, menuEntry(e).frameY, MENU_FRAME_SIZE, MENU_FRAME_SIZE);
    }
    p.setPen(RGB_BLACK);
    for (int e = 1; e <= MENU_ENTRY_COUNT; ++e) {
        const bool selected = e == m.selectedEntry;
        menuEntry(e).drawIcon(p, menuEntry(e).frameX, menuEntry(e).frameY, selected);
        label(p, menuEntry(e), selected);
    }
    creditLine(m, p);
}
