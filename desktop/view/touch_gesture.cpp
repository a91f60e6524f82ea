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
    // Measured from where the finger went down, not from the last move, so slow drift adds up.
    // Coming back does not undo a drag.
    const int dx = x - x_, dy = y - y_;
    if (state_ == State::Pressed && (dx > TOUCH_SLOP_PIXELS || dx < -TOUCH_SLOP_PIXELS ||
                                     dy > TOUCH_SLOP_PIXELS || dy < -TOUCH_SLOP_PIXELS))
        state_ = State::Dragged; // neither a tap nor a long press
}

TouchRelease TouchGesture::release(int x, int y, int pictureWidth)
{
    // Reset before any return, so a second release without a new begin gives Nothing.
    const State was = state_;
    state_ = State::Idle;
    if (was == State::Pressed)
        return TouchRelease::Tap;
    if (was != State::Dragged)
        return TouchRelease::Nothing;
    const int dx = x - x_, dy = y - y_;
    const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    // The larger of the two limits: a picture 240 wide asks for at least 20 pixels.
    const int far = pictureWidth / 12 > TOUCH_SWIPE_PIXELS ? pictureWidth / 12 : TOUCH_SWIPE_PIXELS;
    if ((adx > ady ? adx : ady) < far)
        return TouchRelease::Nothing;
    // An exact diagonal counts as vertical.
    if (adx > ady)
        return dx > 0 ? TouchRelease::SwipeRight : TouchRelease::SwipeLeft;
    return dy > 0 ? TouchRelease::SwipeDown : TouchRelease::SwipeUp;
}

// Keeps no time itself: the caller decides when to ask. It answers true at most once per press.
bool TouchGesture::longPressDue()
{
    if (state_ != State::Pressed)
        return false;
    state_ = State::Done; // lifting the finger afterwards is no tap
    return true;
}
