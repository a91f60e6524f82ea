// The level table, written as letter rows and turned into cell codes at compile time.
#include "games/pbox/levels.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace pbox {

namespace {

// Letters: '-' outside, '#' wall, '.' floor, 'B' box, 'X' box on target, 'T' target,
// 'P' the start cell (floor). The rows give the smallest block holding the level, its top-left
// corner at (firstColumn, firstRow); every cell outside the block is outside.
constexpr PBoxLevel levelFromRows(int firstRow, int firstColumn, std::initializer_list<std::string_view> rows)
{
    PBoxLevel level{};
    bool startSeen = false;
    int row = firstRow;
    for (std::string_view letters : rows) {
        if (row >= PBOX_SIZE || firstColumn + int(letters.size()) > PBOX_SIZE)
            throw std::logic_error("level rows leave the 15 x 15 map");
        int column = firstColumn;
        for (char letter : letters) {
            PBoxCell cell = CELL_OUTSIDE;
            switch (letter) {
            case '-': cell = CELL_OUTSIDE; break;
            case '#': cell = CELL_WALL; break;
            case '.': cell = CELL_FLOOR; break;
            case 'B': cell = CELL_BOX; break;
            case 'X': cell = CELL_BOX_ON_TARGET; break;
            case 'T': cell = CELL_TARGET; break;
            case 'P':
                if (startSeen)
                    throw std::logic_error("a level has one start cell");
                startSeen = true;
                cell = CELL_FLOOR;
                level.startColumn = column;
                level.startRow = row;
                break;
            default: throw std::logic_error("unknown letter in a level row");
            }
            level.map[row][column] = cell;
            ++column;
        }
        ++row;
    }
    if (!startSeen)
        throw std::logic_error("a level needs a start cell");
    return level;
}

} // namespace

constexpr PBoxLevel pboxLevels[PBOX_LEVEL_COUNT + 1] = {
    PBoxLevel{},
    // Level 1
    levelFromRows(3, 4, {
        "---###--",
        "---#T#--",
        "####B#--",
        "#T.BP###",
        "###B.BT#",
        "--#.####",
        "--#T#---",
        "--###---",
    }),
    // Level 2
    levelFromRows(3, 3, {
        "-#######-",
        "-#.PTTT#-",
        "-#.....##",
        "###B....#",
        "#.......#",
        "#.B.#B#.#",
        "#...#...#",
        "#########",
    }),
    // Level 3
    levelFromRows(4, 3, {
        "-#######--",
        "-#.....###",
        "##B###...#",
        "#.P.B..B.#",
        "#.TT#.B.##",
        "##TT#...#-",
        "-########-",
    }),
    // Level 4
    levelFromRows(3, 4, {
        "-####---",
        "-#P.###-",
        "-#.B..#-",
        "###.#.##",
        "#T#.#..#",
        "#TB..#.#",
        "#T...B.#",
        "########",
    }),
    // Level 5
    levelFromRows(2, 1, {
        "---#######---",
        "####.....#---",
        "#...T###.#---",
        "#.#.#....##--",
        "#.#.B.B#T.#--",
        "#.#..X..#.#--",
        "#.T#B.B.#.#--",
        "##....#.#.###",
        "-#.###T.....#",
        "-#.....##..P#",
        "-############",
    }),
    // Level 6
    levelFromRows(3, 3, {
        "---#######",
        "--##..#.P#",
        "--#...#..#",
        "--#B.B.B.#",
        "--#.B##..#",
        "###.B.#.##",
        "#TTTTT..#-",
        "#########-",
    }),
    // Level 7
    levelFromRows(4, 4, {
        "--#####-",
        "###..P#-",
        "#..BT.##",
        "#..TBT.#",
        "###.XB.#",
        "--#...##",
        "--#####-",
    }),
    // Level 8
    levelFromRows(3, 4, {
        "--####--",
        "--#TT#--",
        "-##.T##-",
        "-#..BT#-",
        "##.B..##",
        "#..#BB.#",
        "#..P...#",
        "########",
    }),
    // Level 9
    levelFromRows(4, 3, {
        "---######-",
        "-###....#-",
        "##T.B##.##",
        "#TTB.B..P#",
        "#TT.B.B.##",
        "######..#-",
        "-----####-",
    }),
    // Level 10
    levelFromRows(3, 1, {
        "########-#####",
        "#......#-#..T#",
        "#..B.B.#-#TTT#",
        "#.#..B.###..T#",
        "#..BBB...B.PT#",
        "###..B..B#..T#",
        "--#..B#B.#TTT#",
        "--##.....#..T#",
        "---###########",
    }),
    // Level 11
    levelFromRows(2, 0, {
        "#####----------",
        "#...#####-#####",
        "#.B.....#-#T.T#",
        "##..B.B.#-#TTT#",
        "-#.#..B.###..T#",
        "-#..BBB...B.PT#",
        "-###..B..B#..T#",
        "---#..B#B.#TTT#",
        "---##.....#..T#",
        "----###########",
    }),
};

const PBoxLevel& pboxLevel(int32_t n)
{
    if (n < 1 || n > PBOX_LEVEL_COUNT)
        return pboxLevels[0];
    return pboxLevels[n];
}

} // namespace pbox
