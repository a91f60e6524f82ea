// A frame through the Qt painter adapter (the reference the software renderer matches), for comparison.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>

#include "bench/scenes.h"
#include "common/picture.h"

class QtFrame {
public:
    explicit QtFrame(Scene& scene);
    // The background into the picture (one colour filled, anything else copied), then the showing
    // screen painted on it through QtPainter over a QImage wrapping the picture's pixels.
    void render();
    // The picture's pixels seen as an image, without a copy, as a window would show them.
    QImage shown() const;
    const Picture& picture() const { return *picture_; }

private:
    Scene& scene_;
    std::unique_ptr<Picture> picture_;
    QImage canvas_;
    bool uniform_ = false;
};
