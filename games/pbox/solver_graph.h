// The solver's view of a board: its open cells as a graph, targets, boxes and where boxes can still go.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/pbox/levels.h"

namespace pbox {

namespace pbox_solver {

constexpr int NO_CELL = -1;
constexpr int DIRECTIONS = 4; // up, down, left, right
constexpr char DIRECTION_LETTERS[DIRECTIONS] = {'U', 'D', 'L', 'R'};
constexpr int opposite(int d) { return d ^ 1; }

// A set of open cells, by index.
struct CellSet {
    std::array<uint64_t, 4> words{};
    bool has(int i) const { return (words[i >> 6] >> (i & 63)) & 1u; }
    void add(int i) { words[i >> 6] |= uint64_t(1) << (i & 63); }
    void remove(int i) { words[i >> 6] &= ~(uint64_t(1) << (i & 63)); }
    bool subsetOf(const CellSet& o) const
    {
        for (int w = 0; w < 4; ++w)
            if (words[w] & ~o.words[w])
                return false;
        return true;
    }
    friend bool operator==(const CellSet&, const CellSet&) = default;
};

struct Graph {
    int cellCount = 0;
    std::vector<int> column, row;                    // by cell index
    std::vector<std::array<int, DIRECTIONS>> next;   // neighbour index or NO_CELL
    int indexAt[PBOX_SIZE][PBOX_SIZE];               // NO_CELL for walls and outside
    CellSet targets;
    CellSet boxes;
    int player = NO_CELL;
    int boxCount = 0;
    int targetCount = 0;
    // Fewest pushes that bring a lone box from the cell onto a target; -1 where it never can.
    std::vector<int> pushesToTarget;
    // The same towards one target: pushesTo[t][cell] for the t-th target (targetCells[t]).
    std::vector<int> targetCells;
    std::vector<std::vector<int>> pushesTo;
};

// Fewest pushes that bring a lone box from each cell onto one of `goals` (-1 where none can),
// with box and player kept to `allowed` cells when given. A reverse search: a box one cell
// before y reaches y with one push when the player has room behind it.
std::vector<int> pushDistances(const Graph& g, const std::vector<int>& goals, const CellSet* allowed = nullptr);

// Builds the graph of every floor, target and box cell inside the map.
Graph buildGraph(const PBoxCell (&cells)[PBOX_SIZE][PBOX_SIZE], int32_t playerColumn, int32_t playerRow);

} // namespace pbox_solver

} // namespace pbox
