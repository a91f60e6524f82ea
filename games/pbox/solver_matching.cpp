// The Hungarian method on a small rectangular cost table.
#include "games/pbox/solver_matching.h"

#include <limits>

namespace pbox {

namespace pbox_solver {

int Assignment::minimumCost(int rows, int columns, const std::vector<int>& cost)
{
    if (rows > columns)
        return -1;
    constexpr int INF = std::numeric_limits<int>::max() / 4;
    // 1-based rows and columns; column 0 is the free slot the augmenting path starts from.
    rowPotential_.assign(rows + 1, 0);
    columnPotential_.assign(columns + 1, 0);
    matchOfColumn_.assign(columns + 1, 0);
    way_.assign(columns + 1, 0);
    for (int row = 1; row <= rows; ++row) {
        matchOfColumn_[0] = row;
        int column0 = 0;
        slack_.assign(columns + 1, INF);
        used_.assign(columns + 1, 0);
        do {
            used_[column0] = 1;
            const int row0 = matchOfColumn_[column0];
            int delta = INF, column1 = 0;
            for (int j = 1; j <= columns; ++j) {
                if (used_[j])
                    continue;
                const int reduced = cost[(row0 - 1) * columns + (j - 1)] - rowPotential_[row0] - columnPotential_[j];
                if (reduced < slack_[j]) {
                    slack_[j] = reduced;
                    way_[j] = column0;
                }
                if (slack_[j] < delta) {
                    delta = slack_[j];
                    column1 = j;
                }
            }
            for (int j = 0; j <= columns; ++j) {
                if (used_[j]) {
                    rowPotential_[matchOfColumn_[j]] += delta;
                    columnPotential_[j] -= delta;
                } else {
                    slack_[j] -= delta;
                }
            }
            column0 = column1;
        } while (matchOfColumn_[column0] != 0);
        do {
            const int column1 = way_[column0];
            matchOfColumn_[column0] = matchOfColumn_[column1];
            column0 = column1;
        } while (column0 != 0);
    }
    int total = 0;
    for (int j = 1; j <= columns; ++j) {
        if (matchOfColumn_[j] == 0)
            continue;
        const int c = cost[(matchOfColumn_[j] - 1) * columns + (j - 1)];
        if (c >= NO_MATCH)
            return -1;
        total += c;
    }
    return total;
}

} // namespace pbox_solver

} // namespace pbox
