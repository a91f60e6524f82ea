// Painting allocates nothing: every primitive, texts long and short, table and other ellipses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "picture_helpers.h"
#include "render/software_painter.h"

// The sanitizers bring their own operator new; counting is left to the plain builds.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELMORA_OWN_OPERATOR_NEW 0
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PELMORA_OWN_OPERATOR_NEW 0
#endif
#ifndef PELMORA_OWN_OPERATOR_NEW
#define PELMORA_OWN_OPERATOR_NEW 1
#endif

namespace {
bool counting = false;
int allocations = 0;
} // namespace

#if PELMORA_OWN_OPERATOR_NEW
void* operator new(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return ::operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
#endif

namespace {

TEST(SoftwarePainterMemory, PaintingAllocatesNothing)
{
#if !PELMORA_OWN_OPERATOR_NEW
    GTEST_SKIP() << "allocations are counted in builds without a sanitizer";
#endif
    auto picture = blackPicture();
    const std::string longText(5000, 'f');
    counting = true;
    allocations = 0;
    {
        SoftwarePainter p(*picture);
        p.setPen(RGB_WHITE);
        p.drawRect(8, 18, 160, 284);
        p.fillRect(10, 20, 13, 14, RGB_CYAN);
        p.drawText(176, 25, 60, 22, "Next");
        p.drawText(45, 10, 180, 22, "Level:  1  Score:    0");
        p.drawText(0, 100, 30, 22, longText);
        p.drawText(0, 130, 240, 22, "caf\xc3\xa9\t\x01");
        for (int side = 1; side <= 40; ++side)
            p.drawEllipse(side * 5, 200, side, side + side % 3);
    }
    counting = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(drawnCount(*picture), 100);
}

} // namespace
