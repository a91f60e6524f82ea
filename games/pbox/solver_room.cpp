// Finds a single-door goal room and, working back from the full room, an order to fill it in.
#include "games/pbox/solver_room.h"

#include <algorithm>
#include <deque>

namespace pbox {

namespace pbox_solver {
namespace {

// Steps from `start` to every cell it can reach without entering `blocked` or the cells of
// `closed` (-1 where it cannot).
std::vector<int> walkDistances(const Graph& g, int start, const CellSet& closed, int blocked)
{
    std::vector<int> steps(g.cellCount, -1);
    std::deque<int> queue{start};
    steps[start] = 0;
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        for (int d = 0; d < DIRECTIONS; ++d) {
            const int n = g.next[at][d];
            if (n == NO_CELL || n == blocked || steps[n] >= 0 || closed.has(n))
                continue;
            steps[n] = steps[at] + 1;
            queue.push_back(n);
        }
    }
    return steps;
}

CellSet reachable(const Graph& g, int start, const CellSet& closed, int blocked)
{
    const std::vector<int> steps = walkDistances(g, start, closed, blocked);
    CellSet seen;
    for (int i = 0; i < g.cellCount; ++i)
        if (steps[i] >= 0)
            seen.add(i);
    return seen;
}

struct Placement {
    bool possible = false;
    std::string moves;
    int pushes = 0;
    int playerAfter = NO_CELL;
};

// Shortest moves that take a box from firstCell (player on the door) to `target` inside the room,
// with `placed` boxes standing still; the player must be able to reach the door afterwards
// unless this is the last box.
Placement place(const Graph& g, const GoalRoom& room, const CellSet& placed, int target, bool last)
{
    auto playerMay = [&](int c) { return c == room.door || (room.cells.has(c) && !placed.has(c)); };
    auto boxMay = [&](int c) { return room.cells.has(c) && !placed.has(c); };
    const int n = g.cellCount;
    // A search state is box * n + player.
    std::vector<int> cameFrom(size_t(n) * n, -2), letter(size_t(n) * n, 0);
    std::deque<int> queue;
    const int start = room.firstCell * n + room.door;
    cameFrom[start] = -1;
    queue.push_back(start);
    while (!queue.empty()) {
        const int state = queue.front();
        queue.pop_front();
        const int box = state / n, player = state % n;
        if (box == target) {
            CellSet after = placed;
            after.add(target);
            if (!last && !reachable(g, player, after, NO_CELL).has(room.door))
                continue;
            Placement p;
            p.possible = true;
            p.playerAfter = player;
            for (int s = state; cameFrom[s] >= 0; s = cameFrom[s]) {
                p.moves.push_back(DIRECTION_LETTERS[letter[s] & 3]);
                p.pushes += letter[s] >> 2;
            }
            std::reverse(p.moves.begin(), p.moves.end());
            return p;
        }
        for (int d = 0; d < DIRECTIONS; ++d) {
            const int step = g.next[player][d];
            if (step == NO_CELL || !playerMay(step))
                continue;
            int nextBox = box, pushed = 0;
            if (step == box) {
                nextBox = g.next[box][d];
                if (nextBox == NO_CELL || !boxMay(nextBox))
                    continue;
                pushed = 1;
            }
            const int nextState = nextBox * n + step;
            if (cameFrom[nextState] != -2)
                continue;
            cameFrom[nextState] = state;
            letter[nextState] = d | pushed << 2;
            queue.push_back(nextState);
        }
    }
    return {};
}

// Looks for the door: a cell whose removal cuts off a box-free area holding every target.
bool findDoor(const Graph& g, GoalRoom& room)
{
    if (g.targetCount == 0 || g.boxCount != g.targetCount)
        return false;
    const int anyTarget = g.targetCells.front();
    for (int door = 0; door < g.cellCount; ++door) {
        if (g.targets.has(door))
            continue;
        const CellSet area = reachable(g, anyTarget, CellSet{}, door);
        bool holdsTargets = true, boxFree = true;
        int inside = 0;
        for (int i = 0; i < g.cellCount; ++i) {
            holdsTargets = holdsTargets && (!g.targets.has(i) || area.has(i));
            boxFree = boxFree && !(g.boxes.has(i) && area.has(i));
        }
        int first = NO_CELL, direction = 0;
        for (int d = 0; d < DIRECTIONS; ++d) {
            const int n = g.next[door][d];
            if (n != NO_CELL && area.has(n)) {
                ++inside;
                first = n;
                direction = d;
            }
        }
        const int behind = g.next[door][opposite(direction)];
        if (!holdsTargets || !boxFree || inside != 1 || behind == NO_CELL || area.has(behind))
            continue;
        room.door = door;
        room.firstCell = first;
        room.entryDirection = direction;
        room.pushFrom = behind;
        room.cells = area;
        return true;
    }
    return false;
}

} // namespace

GoalRoom findGoalRoom(const Graph& g)
{
    GoalRoom room;
    if (!findDoor(g, room))
        return room;
    // Work back from the full room: the last box needs every other target filled.
    const int count = int(g.targetCells.size());
    room.fillOrder.assign(count, NO_CELL);
    room.placeMoves.assign(count, {});
    room.placePushes.assign(count, 0);
    room.playerAfter.assign(count, NO_CELL);
    room.walkOut.assign(count, 0);
    // Targets filled before (or at) the k-th placement.
    CellSet unplaced = g.targets;
    for (int k = count - 1; k >= 0; --k) {
        Placement best;
        int bestTarget = NO_CELL;
        for (int t : g.targetCells) {
            if (!unplaced.has(t))
                continue;
            CellSet before = unplaced;
            before.remove(t);
            const Placement p = place(g, room, before, t, k == count - 1);
            if (p.possible && (!best.possible || p.moves.size() < best.moves.size())) {
                best = p;
                bestTarget = t;
            }
        }
        if (!best.possible)
            return GoalRoom{};
        if (k != count - 1)
            room.walkOut[k] = walkDistances(g, best.playerAfter, unplaced, NO_CELL)[room.pushFrom];
        unplaced.remove(bestTarget);
        room.fillOrder[k] = bestTarget;
        room.placeMoves[k] = best.moves;
        room.placePushes[k] = best.pushes;
        room.playerAfter[k] = best.playerAfter;
    }
    CellSet outside;
    for (int i = 0; i < g.cellCount; ++i)
        if (!room.cells.has(i) || i == room.firstCell)
            outside.add(i);
    room.pushesToRoom = pushDistances(g, {room.firstCell}, &outside);
    room.found = true;
    return room;
}

} // namespace pbox_solver

} // namespace pbox
