// A goal room behind a single door, filled target by target in a fixed order that keeps it fillable.
#pragma once

#include <string>
#include <vector>

#include "games/pbox/solver_graph.h"

namespace pbox {

namespace pbox_solver {

// The room holds every target and no box at the start. A box enters by one push from the door
// cell onto the room's first cell; it then goes straight to the next target of `fillOrder` and
// never moves again.
struct GoalRoom {
    bool found = false;
    int door = NO_CELL;       // the cell that alone joins the room to the rest
    int firstCell = NO_CELL;  // the room's cell next to the door
    int pushFrom = NO_CELL;   // where the player stands to push a box from the door into the room
    int entryDirection = 0;   // of that push
    CellSet cells;            // the room, without the door
    std::vector<int> fillOrder;
    // For the k-th box, once it stands on firstCell with the player on the door: the moves that
    // bring it to fillOrder[k], their push count and the player's cell afterwards.
    std::vector<std::string> placeMoves;
    std::vector<int> placePushes;
    std::vector<int> playerAfter;
    // Steps from playerAfter[k] to pushFrom, where the player must go before the next box can
    // come in (0 after the last box).
    std::vector<int> walkOut;
    // Pushes that bring a lone box from a cell outside the room onto firstCell (-1: never).
    std::vector<int> pushesToRoom;
};

// Finds such a room and a fill order; `found` stays false when the board has none.
GoalRoom findGoalRoom(const Graph& g);

} // namespace pbox_solver

} // namespace pbox
