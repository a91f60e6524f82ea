// The well drawn with stacked blocks joined has the pixels of every block drawn on its own.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "render/software_painter.h"
#include "tests/unit/block/block_test_support.h"

namespace {

using namespace blocktest;

std::unique_ptr<Picture> greyPicture()
{
    auto picture = std::make_unique<Picture>();
    for (uint32_t& p : picture->pixels)
        p = pixelOf(Rgb{40, 40, 40});
    return picture;
}

// The picture of `g` as paint draws it, through the frame renderer's joining painter.
std::unique_ptr<Picture> painted(const BlockGame& g)
{
    auto picture = greyPicture();
    SoftwarePainter painter(*picture, true);
    Random random;
    paint(g, painter, random);
    painter.finish();
    return picture;
}

// The same game with the well's blocks drawn one at a time (a cyan block, its blue core one
// pixel in) before everything else paint draws, on an empty well.
std::unique_ptr<Picture> blockByBlock(const BlockGame& g)
{
    BlockGame empty = g;
    for (auto& column : empty.well)
        for (BlockCell& cell : column)
            cell.filled = 0;
    auto picture = greyPicture();
    SoftwarePainter painter(*picture);
    for (int c = 0; c < WELL_COLUMNS; ++c)
        for (int r = 0; r < WELL_ROWS; ++r)
            if (g.well[c][r].filled == 1) {
                painter.fillRect(10 + 13 * c, 20 + 14 * r, 13, 14, RGB_CYAN);
                painter.fillRect(11 + 13 * c, 21 + 14 * r, 11, 12, RGB_BLUE);
            }
    Random random;
    paint(empty, painter, random);
    return picture;
}

TEST(BlockWellPixels, StacksAndRunsLookLikeSingleBlocks)
{
    std::mt19937 generator(7);
    for (int density : {0, 20, 50, 80, 100}) {
        for (int trial = 0; trial < 20; ++trial) {
            BlockGame g = freshGame();
            for (int c = 0; c < WELL_COLUMNS; ++c)
                for (int r = 0; r < WELL_ROWS; ++r)
                    g.well[c][r].filled = int(generator() % 100) < density ? 1 : 0;
            const auto joined = painted(g);
            const auto single = blockByBlock(g);
            ASSERT_EQ(std::memcmp(joined->pixels, single->pixels, sizeof joined->pixels), 0)
                << "density " << density << ", trial " << trial;
        }
    }
}

}  // namespace
