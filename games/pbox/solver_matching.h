// Cheapest assignment of boxes to distinct targets, the solver's lower bound on the pushes left.
#pragma once

#include <vector>

namespace pbox {

namespace pbox_solver {

// Cost of a pair that can never be matched.
constexpr int NO_MATCH = 1 << 20;

// Minimum total cost of giving each of `rows` rows its own one of `columns` columns
// (rows <= columns); cost is row-major, NO_MATCH for a forbidden pair. Returns -1 when no
// assignment avoids the forbidden pairs.
class Assignment {
public:
    int minimumCost(int rows, int columns, const std::vector<int>& cost);

private:
    std::vector<int> rowPotential_, columnPotential_, matchOfColumn_, way_, slack_;
    std::vector<char> used_;
};

} // namespace pbox_solver

} // namespace pbox
