// Our own ellipse outline for sizes outside the table, and fills and outlines at coordinates far
// outside the picture: defined results, inside their boxes, in time bounded by the picture.
#include <gtest/gtest.h>

#include <climits>
#include <queue>
#include <tuple>
#include <vector>

#include "picture_helpers.h"
#include "render/ellipses.h"
#include "render/software_painter.h"

namespace {

struct Box {
    int x, y, w, h;
};

std::unique_ptr<Picture> ellipseIn(const Box& b)
{
    auto picture = blackPicture();
    SoftwarePainter p(*picture);
    p.setPen(RGB_GREEN);
    p.drawEllipse(b.x, b.y, b.w, b.h);
    return picture;
}

// True when the drawn pixels form one piece, diagonal steps included.
bool inOnePiece(const Picture& p)
{
    std::vector<bool> seen(size_t(Picture::width * Picture::height));
    std::queue<std::pair<int, int>> todo;
    for (int i = 0; i < Picture::width * Picture::height && todo.empty(); ++i)
        if (p.pixels[i] != pixelOf(RGB_BLACK)) {
            todo.push({i % Picture::width, i / Picture::width});
            seen[size_t(i)] = true;
        }
    int reached = 0;
    while (!todo.empty()) {
        const auto [x, y] = todo.front();
        todo.pop();
        ++reached;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= Picture::width || ny >= Picture::height || !isDrawn(p, nx, ny))
                    continue;
                if (!seen[size_t(ny * Picture::width + nx)]) {
                    seen[size_t(ny * Picture::width + nx)] = true;
                    todo.push({nx, ny});
                }
            }
    }
    return reached == drawnCount(p);
}

TEST(EllipseRules, SizesOutsideTheTableGetAClosedSymmetricOutlineTouchingEverySideOfTheBox)
{
    const Box boxes[] = {{10, 10, 9, 11}, {10, 10, 11, 9}, {5, 5, 3, 5}, {5, 5, 2, 7}, {5, 5, 7, 2}, {20, 20, 33, 33},
                         {0, 0, 40, 25}, {0, 0, 240, 320}, {1, 1, 200, 3}, {3, 1, 2, 300}, {50, 60, 100, 101}};
    for (const Box& b : boxes) {
        const auto picture = ellipseIn(b);
        const Picture& p = *picture;
        ASSERT_EQ(tableEllipse(b.w, b.h), nullptr);
        for (int y = 0; y < Picture::height; ++y)
            for (int x = 0; x < Picture::width; ++x) {
                const bool inside = x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
                if (!inside) {
                    ASSERT_FALSE(isDrawn(p, x, y)) << "outside the box at " << x << "," << y << ", box " << b.w << "x" << b.h;
                    continue;
                }
                // Mirrored left to right and top to bottom.
                ASSERT_EQ(isDrawn(p, x, y), isDrawn(p, 2 * b.x + b.w - 1 - x, y)) << x << "," << y << " of " << b.w << "x" << b.h;
                ASSERT_EQ(isDrawn(p, x, y), isDrawn(p, x, 2 * b.y + b.h - 1 - y)) << x << "," << y << " of " << b.w << "x" << b.h;
            }
        bool top = false, left = false;
        for (int x = b.x; x < b.x + b.w; ++x)
            top = top || isDrawn(p, x, b.y);
        for (int y = b.y; y < b.y + b.h; ++y)
            left = left || isDrawn(p, b.x, y);
        EXPECT_TRUE(top && left) << "touches the sides of " << b.w << "x" << b.h;
        for (int y = b.y; y < b.y + b.h; ++y) {
            bool any = false;
            for (int x = b.x; x < b.x + b.w; ++x)
                any = any || isDrawn(p, x, y);
            ASSERT_TRUE(any) << "row " << y - b.y << " of " << b.w << "x" << b.h;
        }
        EXPECT_TRUE(inOnePiece(p)) << b.w << "x" << b.h;
        if (b.w >= 5 && b.h >= 5) {
            EXPECT_FALSE(isDrawn(p, b.x + b.w / 2, b.y + b.h / 2)) << "an outline, not a disc: " << b.w << "x" << b.h;
        }
    }
}

TEST(EllipseRules, HugeEllipsesCostOnlyTheRowsOfThePicture)
{
    // The left end of an ellipse two million pixels wide, whose middle row is the picture's row 160.
    const auto picture = ellipseIn({0, -1'000'000, 2'000'000, 2'000'321});
    EXPECT_TRUE(isDrawn(*picture, 0, 160));
    EXPECT_FALSE(isDrawn(*picture, 100, 160));
    EXPECT_TRUE(inOnePiece(*picture));
    // Whole-range sizes at either end of the coordinates.
    for (const Box& b : {Box{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Box{0, 0, INT_MAX, INT_MAX}, Box{INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                         Box{-5, -5, INT_MAX, 10}})
        ellipseIn(b);
    const OutlineRow middle = ellipseOutlineRow(INT_MAX, INT_MAX, INT_MAX / 2);
    ASSERT_EQ(middle.count, 2);
    EXPECT_EQ(middle.begin[0], 0);
    EXPECT_EQ(middle.end[1], INT_MAX);
    EXPECT_EQ(ellipseOutlineRow(INT_MAX, INT_MAX, -1).count, 0);
    EXPECT_EQ(ellipseOutlineRow(INT_MAX, INT_MAX, INT_MAX).count, 0);
}

TEST(ShapeRules, FillsAndOutlinesNearTheEndsOfTheCoordinatesStayInsideThePicture)
{
    // {x, y, w, h, pixels drawn by the fill, by the outline}
    const std::tuple<Box, int, int> cases[] = {
        {{INT_MAX - 5, 10, 100, 10}, 0, 0},
        {{10, INT_MAX - 5, 10, INT_MAX}, 0, 0},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 0, 0},
        {{INT_MIN, 0, INT_MAX, 10}, 0, 0},
        {{-10, -10, INT_MAX, INT_MAX}, 240 * 320, 0},
        {{0, 0, INT_MAX, INT_MAX}, 240 * 320, 240 + 319},
        {{-1, -1, 242, 322}, 240 * 320, 0},
        {{0, 0, 240, 320}, 240 * 320, 2 * 240 + 2 * 318},
        {{5, 5, 0, 10}, 0, 0},
        {{5, 5, 10, -1}, 0, 0},
    };
    for (const auto& [b, filled, outlined] : cases) {
        auto fillPicture = blackPicture(), outlinePicture = blackPicture();
        SoftwarePainter fill(*fillPicture), outline(*outlinePicture);
        fill.fillRect(b.x, b.y, b.w, b.h, RGB_RED);
        outline.setPen(RGB_WHITE);
        outline.drawRect(b.x, b.y, b.w, b.h);
        EXPECT_EQ(drawnCount(*fillPicture), filled) << b.x << "," << b.y << " " << b.w << "x" << b.h;
        EXPECT_EQ(drawnCount(*outlinePicture), outlined) << b.x << "," << b.y << " " << b.w << "x" << b.h;
    }
}

} // namespace
