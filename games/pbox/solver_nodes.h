// The solver's search positions and the hash table that finds a position again by its key.
#pragma once

#include <cstdint>
#include <vector>

#include "games/pbox/solver_graph.h"

namespace pbox {

namespace pbox_solver {

constexpr int8_t NOT_A_PLACEMENT = -1;

struct Node {
    CellSet boxes;
    int32_t cost;        // moves (or pushes) from the start
    int32_t parent;      // node index, -1 for the start
    int16_t player;      // player's cell after the push
    int16_t keyPlayer;   // the player's part of the key: its cell, or its area's first cell
    int16_t pushFrom;    // player's cell when pushing
    int8_t direction;    // of the push
    int8_t placement;    // k when the push sent the k-th box into the goal room, else NOT_A_PLACEMENT
    bool closed;
};

inline uint64_t hashOf(const CellSet& boxes, int player)
{
    uint64_t h = 0x9e3779b97f4a7c15ull * uint64_t(player + 1);
    for (uint64_t w : boxes.words) {
        h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
    }
    return h ^ (h >> 29);
}

// Open-addressing set of node indices keyed by (boxes, keyPlayer).
class NodeTable {
public:
    explicit NodeTable(const std::vector<Node>& nodes) : nodes_(nodes), slots_(1 << 12, -1) {}

    // The node with this key, or -1.
    int32_t find(const CellSet& boxes, int keyPlayer) const
    {
        for (size_t i = hashOf(boxes, keyPlayer) & mask();; i = (i + 1) & mask()) {
            const int32_t n = slots_[i];
            if (n < 0 || (nodes_[n].keyPlayer == keyPlayer && nodes_[n].boxes == boxes))
                return n;
        }
    }
    void insert(int32_t node)
    {
        if (2 * (count_ + 1) > slots_.size())
            grow();
        place(node);
        ++count_;
    }

private:
    size_t mask() const { return slots_.size() - 1; }
    void place(int32_t node)
    {
        size_t i = hashOf(nodes_[node].boxes, nodes_[node].keyPlayer) & mask();
        while (slots_[i] >= 0)
            i = (i + 1) & mask();
        slots_[i] = node;
    }
    void grow()
    {
        std::vector<int32_t> old(slots_.size() * 2, -1);
        old.swap(slots_);
        for (int32_t n : old)
            if (n >= 0)
                place(n);
    }

    const std::vector<Node>& nodes_;
    std::vector<int32_t> slots_;
    size_t count_ = 0;
};

} // namespace pbox_solver

} // namespace pbox
