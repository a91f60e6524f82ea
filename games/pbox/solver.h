// A shortest-solution search for PBox boards: A* over box placements and the player's cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "games/pbox/levels.h"

namespace pbox {

// What a shortest solution minimises: every step, or the pushes alone (with any walking between).
enum class PBoxMetric { Moves, Pushes };

struct PBoxSolveOptions {
    PBoxMetric metric = PBoxMetric::Moves;
    // Where every target lies in one box-free room behind a single door, bring the boxes in one
    // by one, each straight to its target in a fill order fixed up front, never to move again.
    // Far fewer positions to search, but the result is then only the shortest of such solutions.
    bool fillGoalRoomInOrder = false;
    // Positions expanded before giving up.
    std::size_t positionLimit = 4'000'000;
};

struct PBoxSolution {
    bool solved = false;
    // One letter per move, U, D, L or R; empty when the board starts finished.
    std::string moves;
    std::size_t pushes = 0;
    // No solution has fewer moves (or pushes, by the metric): false when the goal room was filled in order.
    bool provenShortest = false;
    std::size_t positionsExpanded = 0;
    // Unsolved because the position limit ran out, not because the board has no solution.
    bool limitReached = false;
};

// Solves the board under the game's rules: one box pushed at a time, cells beyond the map are walls,
// done when no box stands off a target.
PBoxSolution solvePBox(const PBoxCell (&cells)[PBOX_SIZE][PBOX_SIZE], int32_t playerColumn, int32_t playerRow,
                       const PBoxSolveOptions& options = {});

// The same for built-in level n (1 to 11) from its start.
PBoxSolution solvePBoxLevel(int32_t n, const PBoxSolveOptions& options = {});

// True when every target lies in one box-free room behind a single door that can be filled in
// some order (what PBoxSolveOptions::fillGoalRoomInOrder relies on).
bool pboxHasGoalRoom(const PBoxCell (&cells)[PBOX_SIZE][PBOX_SIZE], int32_t playerColumn, int32_t playerRow);

} // namespace pbox
