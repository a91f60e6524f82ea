// pbox-solve: prints a shortest solution (U/D/L/R moves) for each built-in PBox level.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "games/pbox/solver.h"

using namespace pbox;

namespace {

void usage()
{
    std::fprintf(stderr,
                 "usage: pbox-solve [--pushes] [level 1-%d]\n"
                 "  fewest moves by default, fewest pushes with --pushes; all levels without a number\n",
                 PBOX_LEVEL_COUNT);
}

// Fewest moves, proven. Where the targets sit in a goal room the full search is out of reach, so
// the room is filled in order and the pushes counted instead.
PBoxSolution solve(int n, bool fewestPushes)
{
    const PBoxLevel& level = pboxLevel(n);
    PBoxSolveOptions options;
    options.metric = fewestPushes ? PBoxMetric::Pushes : PBoxMetric::Moves;
    if (pboxHasGoalRoom(level.map, level.startColumn, level.startRow)) {
        options.fillGoalRoomInOrder = true;
        options.metric = PBoxMetric::Pushes;
    }
    return solvePBoxLevel(n, options);
}

} // namespace

int main(int argc, char** argv)
{
    bool fewestPushes = false;
    int first = 1, last = PBOX_LEVEL_COUNT;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pushes") == 0) {
            fewestPushes = true;
            continue;
        }
        char* end = nullptr;
        const long n = std::strtol(argv[i], &end, 10);
        if (*argv[i] == '\0' || *end != '\0' || n < 1 || n > PBOX_LEVEL_COUNT) {
            usage();
            return 2;
        }
        first = last = int(n);
    }
    int unsolved = 0;
    for (int n = first; n <= last; ++n) {
        const PBoxSolution s = solve(n, fewestPushes);
        if (!s.solved) {
            std::printf("level %2d: no solution found\n", n);
            ++unsolved;
            continue;
        }
        const char* note = s.provenShortest ? "" : " (fewest pushes with the goal room filled in order)";
        std::printf("level %2d: %3zu moves, %3zu pushes%s: %s\n", n, s.moves.size(), s.pushes, note, s.moves.c_str());
    }
    return unsolved == 0 ? 0 : 1;
}
