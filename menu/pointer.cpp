// Menu clicks: the entry under the pointer highlighted by arrow commands that leave the level-control gesture alone, then started.
#include <algorithm>
#include <iterator>

#include "menu/layout.h"
#include "menu/menu.h"

namespace {

bool inside(int x, int y, int left, int top, int width, int height)
{
    return x >= left && y >= top && x < left + width && y < top + height;
}

// The entry (1, 2 ...) whose icon frame or name box holds (x, y), or 0. A name's box begins where
// its text does and may reach into the next name's first column: the later entry wins there.
int entryUnder(int x, int y)
{
    for (int e = MENU_ENTRY_COUNT; e >= 1; --e) {
        const MenuEntry& b = menuEntry(e);
        if (inside(x, y, b.frameX, b.frameY, MENU_FRAME_SIZE, MENU_FRAME_SIZE))
            return e;
    }
    for (int e = MENU_ENTRY_COUNT; e >= 1; --e) {
        const MenuEntry& b = menuEntry(e);
        if (inside(x, y, b.labelX, b.labelY, MENU_LABEL_WIDTH, MENU_LABEL_HEIGHT))
            return e;
    }
    return 0;
}

// The same menu after one more arrow, when that arrow only moves the highlight: the gesture's
// count, its switch and its message stay as they are.
bool plainMove(const MainMenu& from, Command arrow, MainMenu& to)
{
    to = from;
    handleCommand(to, arrow);
    return to.selectedEntry != from.selectedEntry && to.rightPressCount == from.rightPressCount &&
           to.levelControlOn == from.levelControlOn && to.messageCountdown == from.messageCountdown;
}

// Breadth-first over the entries with plain moves: the arrows of a shortest such path.
void moveHighlight(const MainMenu& menu, int goal, CommandSink& sink)
{
    constexpr Command ARROWS[4] = {CMD_UP, CMD_DOWN, CMD_LEFT, CMD_RIGHT};
    // Indexed by entry, 1 .. MENU_ENTRY_COUNT.
    MainMenu reached[MENU_ENTRY_COUNT + 1];
    int cameFrom[MENU_ENTRY_COUNT + 1];
    std::fill(std::begin(cameFrom), std::end(cameFrom), -1);
    Command arrow[MENU_ENTRY_COUNT + 1] = {};
    int queue[MENU_ENTRY_COUNT + 1];
    int head = 0, tail = 0;
    const int start = menu.selectedEntry;
    if (start < 1 || start > MENU_ENTRY_COUNT)
        return;
    reached[start] = menu;
    cameFrom[start] = start;
    queue[tail++] = start;
    while (head < tail && cameFrom[goal] < 0) {
        const int here = queue[head++];
        for (Command a : ARROWS) {
            MainMenu next;
            if (!plainMove(reached[here], a, next) || next.selectedEntry < 1 || next.selectedEntry > MENU_ENTRY_COUNT ||
                cameFrom[next.selectedEntry] >= 0)
                continue;
            reached[next.selectedEntry] = next;
            cameFrom[next.selectedEntry] = here;
            arrow[next.selectedEntry] = a;
            queue[tail++] = next.selectedEntry;
        }
    }
    Command path[MENU_ENTRY_COUNT];
    int length = 0;
    for (int at = goal; at != start && cameFrom[at] >= 0; at = cameFrom[at])
        path[length++] = arrow[at];
    while (length > 0)
        sink.add(path[--length]);
}

} // namespace

void pointerCommands(const MainMenu& menu, int x, int y, bool, CommandSink& sink)
{
    if (menu.messageCountdown != 0)
        return; // the message hides the entries
    const int entry = entryUnder(x, y);
    if (entry == 0)
        return;
    CommandSink moves;
    moveHighlight(menu, entry, moves);
    MainMenu check = menu;
    for (int i = 0; i < moves.count; ++i)
        handleCommand(check, moves.commands[i]);
    if (check.selectedEntry != entry)
        return; // no plain way there (every entry has one)
    for (int i = 0; i < moves.count; ++i)
        sink.add(moves.commands[i]);
    sink.add(CMD_SELECT);
}
