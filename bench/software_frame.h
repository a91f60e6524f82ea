// A frame through the software painter, its background put in place as FrameRenderer does.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>

#include "bench/scenes.h"
#include "common/picture.h"

class SoftwareFrame {
public:
    explicit SoftwareFrame(Scene& scene);
    // The background into the picture (one colour filled, anything else copied), then the showing
    // screen painted on it through SoftwarePainter.
    void render();
    // The picture's pixels seen as an image, without a copy, as a window would show them.
    QImage shown() const;
    const Picture& picture() const { return *picture_; }

private:
    Scene& scene_;
    std::unique_ptr<Picture> picture_;
    const uint32_t* background_ = nullptr;
    bool uniform_ = false;
};
