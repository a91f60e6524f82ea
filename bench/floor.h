// The floor every frame is compared with: one plain copy of a 240 x 320 picture to the window.
#pragma once

#include <QImage>

#include "common/picture.h"

// The window's surface as the offscreen and X11 backing stores hold it.
QImage makeWindowSurface();

// Window surfaces at eight placements in memory, their starts 512 bytes apart modulo 4 KiB. The
// floor and every frame are drawn onto each in turn, so that neither reads faster than the other
// for where its buffers happen to sit (a copy costs up to a third more at some placements).
class WindowSurfaces {
public:
    WindowSurfaces();
    ~WindowSurfaces();
    WindowSurfaces(const WindowSurfaces&) = delete;
    WindowSurfaces& operator=(const WindowSurfaces&) = delete;
    QImage& next() { return images_[turn_++ % COUNT]; }

private:
    static constexpr int COUNT = 8;
    unsigned char* memory_;
    QImage images_[COUNT];
    unsigned turn_ = 0;
};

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
