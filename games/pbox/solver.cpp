// A* over (boxes, player) positions: each edge walks to a box and pushes it once; costs count moves or pushes.
#include "games/pbox/solver.h"

#include <queue>
#include <vector>

#include "games/pbox/solver_deadlock.h"
#include "games/pbox/solver_graph.h"
#include "games/pbox/solver_matching.h"
#include "games/pbox/solver_nodes.h"
#include "games/pbox/solver_room.h"

namespace pbox {

namespace pbox_solver {
namespace {

struct OpenEntry {
    int32_t estimate; // cost so far + lower bound of what is left
    int32_t cost;
    int32_t node;
    bool operator<(const OpenEntry& o) const
    {
        // Smallest estimate first; among equals the deeper position first.
        if (estimate != o.estimate)
            return estimate > o.estimate;
        return cost < o.cost;
    }
};

class Search {
public:
    Search(const Graph& g, const PBoxSolveOptions& options)
        : g_(g), options_(options), distance_(g.cellCount), cameFrom_(g.cellCount), stamp_(g.cellCount, 0),
          areaStamp_(g.cellCount, 0)
    {
        if (options.fillGoalRoomInOrder)
            room_ = findGoalRoom(g);
    }

    PBoxSolution run();

private:
    int lowerBound(const CellSet& boxes);
    int keyPlayer(int player, const CellSet& boxes);
    void walkFrom(int player, const CellSet& boxes);
    bool reached(int cell) const { return cell != NO_CELL && stamp_[cell] == round_; }
    void expand(int32_t index);
    void offer(int32_t parent, const CellSet& after, int player, int32_t cost, int from, int direction, int placement);
    void replay(int32_t goal, PBoxSolution& result);

    const Graph& g_;
    const PBoxSolveOptions options_;
    GoalRoom room_;
    std::vector<Node> nodes_;
    NodeTable table_{nodes_};
    std::priority_queue<OpenEntry> open_;
    // Player walk of the position being expanded: valid where stamp_ == round_.
    std::vector<int32_t> distance_;
    std::vector<int32_t> cameFrom_;
    std::vector<uint32_t> stamp_;
    uint32_t round_ = 0;
    std::vector<int> queue_;
    std::vector<uint32_t> areaStamp_;
    uint32_t areaRound_ = 0;
    std::vector<int> areaQueue_;
    Assignment assignment_;
    std::vector<int> cost_;
};

// Pushes still needed at least; -1 for a position that can never be finished. Without a goal
// room every box takes its own target at the least total cost; with one, the boxes outside must
// each reach the room and the room's remaining placements cost what they cost (counting moves,
// with the walk of each placement and the walk back out to the door).
int Search::lowerBound(const CellSet& boxes)
{
    if (room_.found) {
        int sum = 0, placed = 0;
        for (int i = 0; i < g_.cellCount; ++i) {
            if (!boxes.has(i))
                continue;
            if (room_.cells.has(i)) {
                ++placed;
                continue;
            }
            if (room_.pushesToRoom[i] < 0)
                return -1;
            sum += room_.pushesToRoom[i];
        }
        for (int k = placed; k < int(room_.fillOrder.size()); ++k) {
            if (options_.metric == PBoxMetric::Moves)
                sum += int(room_.placeMoves[k].size()) + room_.walkOut[k];
            else
                sum += room_.placePushes[k];
        }
        return sum;
    }
    const int targets = int(g_.targetCells.size());
    cost_.clear();
    int rows = 0;
    for (int i = 0; i < g_.cellCount; ++i) {
        if (!boxes.has(i))
            continue;
        ++rows;
        for (int t = 0; t < targets; ++t) {
            const int pushes = g_.pushesTo[t][i];
            cost_.push_back(pushes < 0 ? NO_MATCH : pushes);
        }
    }
    return assignment_.minimumCost(rows, targets, cost_);
}

// Counting moves the player's exact cell matters; counting pushes only the area it can walk in,
// named by the area's first cell.
int Search::keyPlayer(int player, const CellSet& boxes)
{
    if (options_.metric == PBoxMetric::Moves)
        return player;
    ++areaRound_;
    areaQueue_.clear();
    areaQueue_.push_back(player);
    areaStamp_[player] = areaRound_;
    int first = player;
    for (size_t head = 0; head < areaQueue_.size(); ++head) {
        const int at = areaQueue_[head];
        if (at < first)
            first = at;
        for (int d = 0; d < DIRECTIONS; ++d) {
            const int n = g_.next[at][d];
            if (n == NO_CELL || areaStamp_[n] == areaRound_ || boxes.has(n))
                continue;
            areaStamp_[n] = areaRound_;
            areaQueue_.push_back(n);
        }
    }
    return first;
}

void Search::walkFrom(int player, const CellSet& boxes)
{
    ++round_;
    queue_.clear();
    queue_.push_back(player);
    stamp_[player] = round_;
    distance_[player] = 0;
    cameFrom_[player] = -1;
    for (size_t head = 0; head < queue_.size(); ++head) {
        const int at = queue_[head];
        for (int d = 0; d < DIRECTIONS; ++d) {
            const int n = g_.next[at][d];
            if (n == NO_CELL || stamp_[n] == round_ || boxes.has(n))
                continue;
            stamp_[n] = round_;
            distance_[n] = distance_[at] + 1;
            cameFrom_[n] = d;
            queue_.push_back(n);
        }
    }
}

void Search::offer(int32_t parent, const CellSet& after, int player, int32_t cost, int from, int direction,
                   int placement)
{
    const int key = keyPlayer(player, after);
    int32_t child = table_.find(after, key);
    if (child >= 0 && (nodes_[child].closed || nodes_[child].cost <= cost))
        return;
    const int remaining = lowerBound(after);
    if (remaining < 0)
        return;
    if (child < 0) {
        child = int32_t(nodes_.size());
        nodes_.push_back(Node{after, cost, parent, int16_t(player), int16_t(key), int16_t(from), int8_t(direction),
                              int8_t(placement), false});
        table_.insert(child);
    }
    Node& n = nodes_[child];
    n.cost = cost;
    n.parent = parent;
    n.player = int16_t(player);
    n.pushFrom = int16_t(from);
    n.direction = int8_t(direction);
    n.placement = int8_t(placement);
    open_.push({cost + remaining, cost, child});
}

void Search::expand(int32_t index)
{
    const CellSet boxes = nodes_[index].boxes;
    const int32_t cost = nodes_[index].cost;
    const bool countMoves = options_.metric == PBoxMetric::Moves;
    walkFrom(nodes_[index].player, boxes);
    for (int box = 0; box < g_.cellCount; ++box) {
        if (!boxes.has(box))
            continue;
        for (int d = 0; d < DIRECTIONS; ++d) {
            const int from = g_.next[box][opposite(d)];
            const int to = g_.next[box][d];
            if (!reached(from) || to == NO_CELL || boxes.has(to))
                continue;
            const int32_t walk = countMoves ? distance_[from] : 0;
            CellSet after = boxes;
            after.remove(box);
            if (room_.found && (room_.cells.has(box) || room_.cells.has(to))) {
                // Boxes enter the room only through its door and then go straight to their targets.
                if (box != room_.door || d != room_.entryDirection)
                    continue;
                int placed = 0;
                for (int i = 0; i < g_.cellCount; ++i)
                    placed += boxes.has(i) && room_.cells.has(i);
                after.add(room_.fillOrder[placed]);
                const int32_t place = countMoves ? int32_t(room_.placeMoves[placed].size()) : room_.placePushes[placed];
                offer(index, after, room_.playerAfter[placed], cost + walk + 1 + place, from, d, placed);
                continue;
            }
            if (g_.pushesToTarget[to] < 0)
                continue;
            after.add(to);
            if (freezeDeadlock(g_, after, to))
                continue;
            offer(index, after, box, cost + walk + 1, from, d, NOT_A_PLACEMENT);
        }
    }
}

// Replays the pushes from the start, walking the player the shortest way to each one.
void Search::replay(int32_t goal, PBoxSolution& result)
{
    std::vector<int32_t> chain;
    for (int32_t n = goal; nodes_[n].parent >= 0; n = nodes_[n].parent)
        chain.push_back(n);
    std::string& moves = result.moves;
    CellSet boxes = g_.boxes;
    int player = g_.player;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Node& step = nodes_[*it];
        walkFrom(player, boxes);
        std::string walk;
        for (int at = step.pushFrom; at != player; at = g_.next[at][opposite(cameFrom_[at])])
            walk.push_back(DIRECTION_LETTERS[cameFrom_[at]]);
        moves.append(walk.rbegin(), walk.rend());
        moves.push_back(DIRECTION_LETTERS[step.direction]);
        result.pushes += 1;
        const int box = g_.next[step.pushFrom][step.direction];
        boxes.remove(box);
        if (step.placement == NOT_A_PLACEMENT) {
            boxes.add(g_.next[box][step.direction]);
        } else {
            moves += room_.placeMoves[step.placement];
            result.pushes += room_.placePushes[step.placement];
            boxes.add(room_.fillOrder[step.placement]);
        }
        player = step.player;
    }
}

PBoxSolution Search::run()
{
    PBoxSolution result;
    if (g_.player == NO_CELL || g_.boxCount > g_.targetCount)
        return result;
    const int startBound = lowerBound(g_.boxes);
    if (startBound < 0)
        return result;
    nodes_.push_back(Node{g_.boxes, 0, -1, int16_t(g_.player), int16_t(keyPlayer(g_.player, g_.boxes)), -1, 0,
                          NOT_A_PLACEMENT, false});
    table_.insert(0);
    open_.push({startBound, 0, 0});
    while (!open_.empty()) {
        const OpenEntry top = open_.top();
        open_.pop();
        Node& n = nodes_[top.node];
        if (n.closed || top.cost != n.cost)
            continue;
        n.closed = true;
        if (n.boxes.subsetOf(g_.targets)) {
            result.solved = true;
            replay(top.node, result);
            result.provenShortest = !room_.found;
            return result;
        }
        if (result.positionsExpanded >= options_.positionLimit) {
            result.limitReached = true;
            return result;
        }
        ++result.positionsExpanded;
        expand(top.node);
    }
    return result;
}

} // namespace
} // namespace pbox_solver

PBoxSolution solvePBox(const PBoxCell (&cells)[PBOX_SIZE][PBOX_SIZE], int32_t playerColumn, int32_t playerRow,
                       const PBoxSolveOptions& options)
{
    const pbox_solver::Graph graph = pbox_solver::buildGraph(cells, playerColumn, playerRow);
    pbox_solver::Search search(graph, options);
    return search.run();
}

PBoxSolution solvePBoxLevel(int32_t n, const PBoxSolveOptions& options)
{
    const PBoxLevel& level = pboxLevel(n);
    return solvePBox(level.map, level.startColumn, level.startRow, options);
}

bool pboxHasGoalRoom(const PBoxCell (&cells)[PBOX_SIZE][PBOX_SIZE], int32_t playerColumn, int32_t playerRow)
{
    return pbox_solver::findGoalRoom(pbox_solver::buildGraph(cells, playerColumn, playerRow)).found;
}

} // namespace pbox
