// Freeze deadlocks: boxes that can never move again while one of them stands off a target.
#pragma once

#include "games/pbox/solver_graph.h"

namespace pbox {

namespace pbox_solver {

// True when the box on `cell` is frozen (blocked along both axes by walls, squares a box must
// never enter, or frozen boxes) and it or a box that holds it stands off a target.
bool freezeDeadlock(const Graph& g, const CellSet& boxes, int cell);

} // namespace pbox_solver

} // namespace pbox
