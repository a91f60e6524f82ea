// The tap and long-press reading of one finger.
#include "desktop/view/touch_gesture.h"

void TouchGesture::begin(int x, int y)
{
    state_ = State::Pressed;
    x_ = x;
    y_ = y;
}

void TouchGesture::move(int x, int y)
{
    const int dx = x - x_, dy = y - y_;
    if (state_ == State::Pressed && (dx > TOUCH_SLOP_PIXELS || dx < -TOUCH_SLOP_PIXELS ||
                                     dy > TOUCH_SLOP_PIXELS || dy < -TOUCH_SLOP_PIXELS))
        state_ = State::Done; // a drag: neither a tap nor a long press
}

bool TouchGesture::end()
{
    const bool tap = state_ == State::Pressed;
    state_ = State::Idle;
    return tap;
}

bool TouchGesture::longPressDue()
{
    if (state_ != State::Pressed)
        return false;
    state_ = State::Done; // lifting the finger afterwards is no tap
    return true;
}
