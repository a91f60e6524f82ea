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

} // namespace
