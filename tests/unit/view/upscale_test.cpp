// The integer upscaler against a plain reference: any rectangle at any scale and letterbox writes
// exactly the reference's blocks; changed rectangles scaled alone give the whole picture; and the
// window's pixels are whole blocks of the picture, black around it.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "desktop/view/picture_changes.h"
#include "desktop/view/picture_placement.h"
#include "desktop/view/upscale.h"

namespace {

// A picture of noise, different in every pixel's neighbourhood, so any misplaced pixel shows.
std::unique_ptr<Picture> noise(unsigned seed)
{
    auto picture = std::make_unique<Picture>();
    std::mt19937 random(seed);
    for (uint32_t& p : picture->pixels)
        p = 0xff000000u | (random() & 0xffffffu);
    return picture;
}

// A window's pixels with a stride wider than its rows, so a write past a row's end shows.
struct Window {
    Window(int w, int h, uint32_t fill) : stride(w + 3), pixels(size_t(stride) * size_t(h), fill), width(w), height(h) {}
    WindowPixels view() { return {pixels.data(), width, height, stride}; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(stride) + size_t(x)]; }
    int stride;
    std::vector<uint32_t> pixels;
    int width, height;
};

// The plain reference: every window pixel looked up on its own.
Window reference(const Picture& picture, int w, int h, const PictureRect& rect, uint32_t fill)
{
    Window window(w, h, fill);
    const PicturePlacement p = placePicture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const PicturePoint at = picturePointAt(p, x, y);
            if (at.x >= rect.x && at.x < rect.x + rect.width && at.y >= rect.y && at.y < rect.y + rect.height)
                window.pixels[size_t(y) * size_t(window.stride) + size_t(x)] = picture.row(at.y)[at.x];
        }
    return window;
}

struct SizeCase {
    int width, height;
};

class Upscaler : public ::testing::TestWithParam<SizeCase> {};

TEST_P(Upscaler, AnyRectangleIsTheReferencesBlocks)
{
    const SizeCase& c = GetParam();
    const std::unique_ptr<Picture> picture = noise(1);
    std::mt19937 random(7);
    const PicturePlacement p = placePicture(c.width, c.height);
    std::vector<PictureRect> rects = {{0, 0, 240, 320}, {0, 0, 1, 1}, {239, 319, 1, 1}, {0, 100, 240, 1}, {5, 0, 1, 320}};
    for (int i = 0; i < 30; ++i) {
        const int x = int(random() % 240), y = int(random() % 320);
        rects.push_back({x, y, 1 + int(random() % unsigned(240 - x)), 1 + int(random() % unsigned(320 - y))});
    }
    for (const PictureRect& r : rects) {
        Window window(c.width, c.height, 0x12345678u);
        WindowPixels view = window.view();
        upscaleRect(*picture, p, r, view);
        ASSERT_EQ(window.pixels, reference(*picture, c.width, c.height, r, 0x12345678u).pixels)
            << c.width << " x " << c.height << ", rect " << r.x << "," << r.y << " " << r.width << " x " << r.height;
    }
}

// A frame's changed rectangles scaled into the window alone leave it as the whole new picture scaled.
TEST_P(Upscaler, ChangedRectanglesAloneGiveTheWholePicture)
{
    const SizeCase& c = GetParam();
    const std::unique_ptr<Picture> first = noise(1);
    std::unique_ptr<Picture> next = std::make_unique<Picture>(*first);
    // A few blocks and lone pixels change, as a game step does.
    for (int y = 40; y < 55; ++y)
        for (int x = 15; x < 30; ++x)
            next->row(y)[x] ^= 0x00ffffffu;
    next->row(300)[239] ^= 0x00ff00ffu;
    next->row(0)[0] ^= 0x0000ff00u;
    next->row(150)[100] ^= 0x00ff0000u;
    const PicturePlacement p = placePicture(c.width, c.height);
    Window window(c.width, c.height, 0);
    WindowPixels view = window.view();
    upscaleWhole(*first, p, view);
    auto shown = std::make_unique<Picture>(*first);
    const PictureChanges changes = takeChanges(*shown, *next);
    EXPECT_GE(changes.count, 2);
    for (int i = 0; i < changes.count; ++i)
        upscaleRect(*shown, p, changes.rects[i], view);
    Window whole(c.width, c.height, 0);
    WindowPixels wholeView = whole.view();
    upscaleWhole(*next, p, wholeView);
    EXPECT_EQ(window.pixels, whole.pixels) << c.width << " x " << c.height;
}

// The whole window: each picture pixel one uniform block, black letterbox around it.
TEST_P(Upscaler, WholeWindowIsBlocksAndBlack)
{
    const SizeCase& c = GetParam();
    const std::unique_ptr<Picture> picture = noise(2);
    Window window(c.width, c.height, 0x12345678u);
    WindowPixels view = window.view();
    upscaleWhole(*picture, placePicture(c.width, c.height), view);
    const Window blocks = reference(*picture, c.width, c.height, {0, 0, 240, 320}, 0xff000000u);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(window.at(x, y), blocks.at(x, y)) << c.width << " x " << c.height << ", pixel " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, Upscaler,
                         ::testing::Values(SizeCase{240, 320}, SizeCase{480, 640}, SizeCase{480, 641}, // 150%: one spare row
                                           SizeCase{720, 960}, SizeCase{961, 1281},                   // scale 4, odd room
                                           SizeCase{1200, 1600}, SizeCase{1000, 700},                 // 5 (any scale); 2, bars
                                           SizeCase{100, 100}, SizeCase{239, 321}));                  // smaller: clipped

} // namespace
