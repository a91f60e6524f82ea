// One finger on the window read as a click: a tap is the primary click, a press held still for 500 ms the secondary one.
#pragma once

// How long a finger must rest for the secondary click, and how far (window pixels, either way)
// it may wander and still count as resting.
constexpr int TOUCH_LONG_PRESS_MS = 500;
constexpr int TOUCH_SLOP_PIXELS = 8;

// The host starts a TOUCH_LONG_PRESS_MS timer at begin() and calls longPressDue() when it fires.
class TouchGesture {
public:
    // A finger down at window point (x, y); a second finger cancels the gesture.
    void begin(int x, int y);
    void move(int x, int y);
    void cancel() { state_ = State::Idle; }
    // The finger lifted: true when that was a tap (the primary click at x(), y()).
    bool end();
    // The timer fired: true once when the finger is still down and resting (the secondary click).
    bool longPressDue();

    // True while a press may still become a tap or a long press.
    bool pressing() const { return state_ == State::Pressed; }
    int x() const { return x_; }
    int y() const { return y_; }

private:
    enum class State { Idle, Pressed, Done };
    State state_ = State::Idle;
    int x_ = 0, y_ = 0;
};
