// Recursive freeze test over the box set; a box under test counts as a wall to its neighbours.
#include "games/pbox/solver_deadlock.h"

namespace pbox {

namespace pbox_solver {
namespace {

constexpr int UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3;

struct Freeze {
    bool frozen = false;
    bool offTarget = false; // some box of the frozen group is off its target
};

class FreezeCheck {
public:
    FreezeCheck(const Graph& g, const CellSet& boxes) : g_(g), boxes_(boxes) {}

    Freeze of(int cell)
    {
        asWall_.add(cell);
        Freeze result;
        bool offTarget = !g_.targets.has(cell);
        if (blockedAlong(cell, LEFT, RIGHT, offTarget) && blockedAlong(cell, UP, DOWN, offTarget)) {
            result.frozen = true;
            result.offTarget = offTarget;
        }
        asWall_.remove(cell);
        return result;
    }

private:
    bool isWall(int cell) const { return cell == NO_CELL || asWall_.has(cell); }
    bool isDead(int cell) const { return g_.pushesToTarget[cell] < 0; }

    bool blockedAlong(int cell, int one, int other, bool& offTarget)
    {
        const int a = g_.next[cell][one], b = g_.next[cell][other];
        if (isWall(a) || isWall(b))
            return true;
        if (isDead(a) && isDead(b))
            return true;
        for (int n : {a, b}) {
            if (!boxes_.has(n))
                continue;
            const Freeze f = of(n);
            if (f.frozen) {
                offTarget = offTarget || f.offTarget;
                return true;
            }
        }
        return false;
    }

    const Graph& g_;
    const CellSet& boxes_;
    CellSet asWall_;
};

} // namespace

bool freezeDeadlock(const Graph& g, const CellSet& boxes, int cell)
{
    const Freeze f = FreezeCheck(g, boxes).of(cell);
    return f.frozen && f.offTarget;
}

} // namespace pbox_solver

} // namespace pbox
