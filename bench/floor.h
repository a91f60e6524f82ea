// The floor every frame is compared with: one plain copy of a 240 x 320 picture to the window.
#pragma once

#include <QImage>

#include "common/picture.h"

// The window's surface as the offscreen and X11 backing stores hold it.
QImage makeWindowSurface();

// Converts `picture` to a pixmap and draws it onto `surface`, as a plain blit would.
void copyPictureToSurface(const QImage& picture, QImage& surface);

// The frame copied to the surface as the window's paint handler does it (a Picture through a
// view made for the paint, as the window makes one).
void showFrameOnSurface(const QImage& frame, QImage& surface);
void showFrameOnSurface(const Picture& frame, QImage& surface);

// CPU seconds of one floor copy, measured before the benchmarks run (median of batches).
double calibrateFloorSeconds();
double floorSeconds();

// CPU seconds used by this thread so far.
double threadCpuSeconds();
