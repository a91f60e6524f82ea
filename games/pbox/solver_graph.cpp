// Builds the solver's cell graph and the push distances that mark the squares a box must never enter.
#include "games/pbox/solver_graph.h"

#include <deque>

namespace pbox {

namespace pbox_solver {

namespace {

constexpr int D_COLUMN[DIRECTIONS] = {0, 0, -1, 1};
constexpr int D_ROW[DIRECTIONS] = {-1, 1, 0, 0};

bool isOpen(PBoxCell c)
{
    return c == CELL_FLOOR || c == CELL_TARGET || c == CELL_BOX || c == CELL_BOX_ON_TARGET;
}

} // namespace

std::vector<int> pushDistances(const Graph& g, const std::vector<int>& goals, const CellSet* allowed)
{
    auto open = [&](int cell) { return cell != NO_CELL && (allowed == nullptr || allowed->has(cell)); };
    std::vector<int> pushes(g.cellCount, -1);
    std::deque<int> queue;
    for (int i : goals) {
        pushes[i] = 0;
        queue.push_back(i);
    }
    while (!queue.empty()) {
        const int y = queue.front();
        queue.pop_front();
        for (int d = 0; d < DIRECTIONS; ++d) {
            const int x = g.next[y][opposite(d)];
            if (!open(x) || pushes[x] >= 0)
                continue;
            if (!open(g.next[x][opposite(d)]))
                continue;
            pushes[x] = pushes[y] + 1;
            queue.push_back(x);
        }
    }
    return pushes;
}

namespace {

void computePushDistances(Graph& g)
{
    for (int i = 0; i < g.cellCount; ++i)
        if (g.targets.has(i))
            g.targetCells.push_back(i);
    g.pushesToTarget = pushDistances(g, g.targetCells);
    for (int t : g.targetCells)
        g.pushesTo.push_back(pushDistances(g, {t}));
}

} // namespace

Graph buildGraph(const PBoxCell (&cells)[PBOX_SIZE][PBOX_SIZE], int32_t playerColumn, int32_t playerRow)
{
    Graph g;
    for (int r = 0; r < PBOX_SIZE; ++r) {
        for (int c = 0; c < PBOX_SIZE; ++c) {
            g.indexAt[r][c] = NO_CELL;
            if (!isOpen(cells[r][c]))
                continue;
            const int i = g.cellCount++;
            g.indexAt[r][c] = i;
            g.column.push_back(c);
            g.row.push_back(r);
            if (cells[r][c] == CELL_TARGET || cells[r][c] == CELL_BOX_ON_TARGET) {
                g.targets.add(i);
                ++g.targetCount;
            }
            if (cells[r][c] == CELL_BOX || cells[r][c] == CELL_BOX_ON_TARGET) {
                g.boxes.add(i);
                ++g.boxCount;
            }
        }
    }
    g.next.resize(g.cellCount);
    for (int i = 0; i < g.cellCount; ++i) {
        for (int d = 0; d < DIRECTIONS; ++d) {
            const int c = g.column[i] + D_COLUMN[d], r = g.row[i] + D_ROW[d];
            const bool inside = c >= 0 && c < PBOX_SIZE && r >= 0 && r < PBOX_SIZE;
            g.next[i][d] = inside ? g.indexAt[r][c] : NO_CELL;
        }
    }
    const bool playerInside = playerColumn >= 0 && playerColumn < PBOX_SIZE && playerRow >= 0 && playerRow < PBOX_SIZE;
    if (playerInside) {
        const int p = g.indexAt[playerRow][playerColumn];
        if (p != NO_CELL && !g.boxes.has(p))
            g.player = p;
    }
    computePushDistances(g);
    return g;
}

} // namespace pbox_solver

} // namespace pbox
