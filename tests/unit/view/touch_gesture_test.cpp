// One finger read as clicks: a tap, a long press, a drag, a cancel, a wander within the slop.
#include <gtest/gtest.h>

#include "desktop/view/touch_gesture.h"

namespace {

TEST(TouchGesture, ATapIsTheClickWhereTheFingerTouched)
{
    TouchGesture g;
    g.begin(100, 200);
    g.move(100 + TOUCH_SLOP_PIXELS, 200 - TOUCH_SLOP_PIXELS); // resting, give or take a tremble
    EXPECT_TRUE(g.end());
    EXPECT_EQ(g.x(), 100);
    EXPECT_EQ(g.y(), 200);
    EXPECT_FALSE(g.longPressDue()) << "the timer of a finished tap does nothing";
}

TEST(TouchGesture, ALongPressIsTheSecondaryClickOnceAndThenNoTap)
{
    TouchGesture g;
    g.begin(30, 40);
    EXPECT_TRUE(g.longPressDue());
    EXPECT_FALSE(g.longPressDue());
    EXPECT_FALSE(g.end()) << "lifting the finger afterwards";
    EXPECT_EQ(g.x(), 30);
}

TEST(TouchGesture, ADragOrACancelIsNeither)
{
    TouchGesture drag;
    drag.begin(30, 40);
    drag.move(30, 40 + TOUCH_SLOP_PIXELS + 1);
    drag.move(30, 40); // back again: still a drag
    EXPECT_FALSE(drag.longPressDue());
    EXPECT_FALSE(drag.end());

    TouchGesture cancelled;
    cancelled.begin(30, 40);
    cancelled.cancel();
    EXPECT_FALSE(cancelled.longPressDue());
    EXPECT_FALSE(cancelled.end());

    TouchGesture fresh;
    EXPECT_FALSE(fresh.end()) << "an end without a begin";
    fresh.begin(1, 2);
    EXPECT_TRUE(fresh.pressing()) << "each touch starts anew";
}

// A drag far enough, mostly one way, is a swipe where the host reads them (the page): at least 30
// pixels, or a twelfth of the picture's shown width when that is more; shorter, or a long press, is nothing.
TEST(TouchGesture, ADragFarEnoughIsASwipe)
{
    const struct {
        int toX, toY, pictureWidth;
        TouchRelease got;
    } cases[] = {
        {140, 205, 240, TouchRelease::SwipeRight}, {60, 195, 240, TouchRelease::SwipeLeft},
        {95, 160, 240, TouchRelease::SwipeUp},     {105, 260, 240, TouchRelease::SwipeDown},
        {125, 200, 240, TouchRelease::Nothing},    // 25 px: too short
        {140, 200, 720, TouchRelease::Nothing},    // 40 px of a picture 720 wide: under a twelfth (60)
        {165, 200, 720, TouchRelease::SwipeRight}, // 65 px
        {104, 204, 240, TouchRelease::Tap},        // within the slop: a tap
    };
    for (const auto& c : cases) {
        TouchGesture g;
        g.begin(100, 200);
        g.move(c.toX, c.toY);
        EXPECT_EQ(g.release(c.toX, c.toY, c.pictureWidth), c.got) << c.toX << "," << c.toY << " over " << c.pictureWidth;
    }
    TouchGesture rested;
    rested.begin(100, 200);
    EXPECT_TRUE(rested.longPressDue());
    rested.move(200, 200);
    EXPECT_EQ(rested.release(200, 200, 240), TouchRelease::Nothing) << "a long press, then a slide";
}

} // namespace
