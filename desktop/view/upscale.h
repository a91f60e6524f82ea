// The picture shown in the window's own device pixels: every picture pixel written as one whole k x k block.
#pragma once

#include <cstdint>

#include "common/picture.h"
#include "desktop/view/picture_placement.h"

// RGB32 pixels of the window, `stride` pixels from one row to the next.
struct WindowPixels {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;
};

// Writes the picture pixels of `rect` into `window` at `placement`, each as a scale x scale block;
// what falls outside the window is left out.
void upscaleRect(const Picture& picture, const PicturePlacement& placement, const PictureRect& rect, WindowPixels& window);

// The whole window: the picture at `placement` and black around it (the letterbox).
void upscaleWhole(const Picture& picture, const PicturePlacement& placement, WindowPixels& window);
