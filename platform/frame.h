// One repaint as the window does it: background to picture, the showing screen, the finished picture.
#pragma once

#include <QImage>
#include <cstdint>

class Shell;

class FrameRenderer {
public:
    explicit FrameRenderer(QImage background);
    // Copies the background into the picture and lets the showing screen paint on it.
    void render(Shell& shell);
    const QImage& frame() const { return frame_; }
    const QImage& background() const { return background_; }

private:
    QImage background_;
    QImage frame_;
    // A background of one colour (the black picture of a missing gamebg.png) is filled, not copied.
    bool uniformBackground_ = false;
    uint32_t backgroundPixel_ = 0;
};
