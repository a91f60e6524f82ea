// The window's logical pixels and its device pixels (the screen's own) at a device pixel ratio, both ways.
#pragma once

#include "desktop/view/picture_placement.h"

// The window's size in device pixels, as the window system rounds it.
struct DeviceSize {
    int width = 0, height = 0;
};
DeviceSize deviceSizeOf(int logicalWidth, int logicalHeight, double ratio);

// The device pixel under a logical point.
struct DevicePoint {
    int x = 0, y = 0;
};
DevicePoint devicePointAt(double logicalX, double logicalY, double ratio);

// The device pixels a logical rectangle touches, and the logical rectangle that covers a device
// rectangle with a pixel to spare on each side (the window system rounds a repaint's edges its
// own way).
WindowRect deviceRectCovering(const WindowRect& logical, double ratio);
WindowRect logicalRectCovering(const WindowRect& device, double ratio);
