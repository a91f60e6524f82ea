// One finger on the picture read as a click: a tap is the primary click, a press held still for 500 ms the secondary one, a swipe an arrow key (the page).
#pragma once

// How long a finger must rest for the secondary click, and how far (window pixels, either way)
// it may wander and still count as resting.
constexpr int TOUCH_LONG_PRESS_MS = 500;
constexpr int TOUCH_SLOP_PIXELS = 8;
// A drag at least this far (or a twelfth of the picture's shown width, whichever is more) is a
// swipe, where the host reads swipes.
constexpr int TOUCH_SWIPE_PIXELS = 30;

// What lifting the finger made of the gesture.
enum class TouchRelease { Nothing, Tap, SwipeLeft, SwipeRight, SwipeUp, SwipeDown };

// The host starts a TOUCH_LONG_PRESS_MS timer at begin() and calls longPressDue() when it fires.
class TouchGesture {
public:
    // A finger down at window point (x, y); a second finger cancels the gesture.
    void begin(int x, int y);
    void move(int x, int y);
    void cancel() { state_ = State::Idle; }
    // The finger lifted: true when that was a tap (the primary click at x(), y()).
    bool end() { return release(x_, y_, 0) == TouchRelease::Tap; }
    // The finger lifted at (x, y) over a picture shown `pictureWidth` pixels wide: a tap, a
    // swipe (a drag far enough, mostly one way), or nothing (a short drag, a long press).
    TouchRelease release(int x, int y, int pictureWidth);
    // The timer fired: true once when the finger is still down and resting (the secondary click).
    bool longPressDue();

    // True while a press may still become a tap or a long press.
    bool pressing() const { return state_ == State::Pressed; }
    int x() const { return x_; }
    int y() const { return y_; }

private:
    enum class State { Idle, Pressed, Dragged, Done };
    State state_ = State::Idle;
    int x_ = 0, y_ = 0;
};
