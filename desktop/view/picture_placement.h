// Where the 240 x 320 picture sits in a window: the largest whole scale that fits, centred; used by painting and clicks alike.
#pragma once

#include "desktop/view/picture_changes.h"

// The picture in a window of some size (in the pixels the window is drawn in), the rest black
// (the letterbox).
struct PicturePlacement {
    int x = 0, y = 0; // the picture's top-left corner in the window
    int scale = 1;
    int width() const { return Picture::width * scale; }
    int height() const { return Picture::height * scale; }
    friend bool operator==(const PicturePlacement&, const PicturePlacement&) = default;
};

// The largest whole scale that fits (at least 1), centred: odd room leaves the spare column or
// row on the right or at the bottom.
PicturePlacement placePicture(int windowWidth, int windowHeight);

// A rectangle of window pixels.
struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// The window pixels a rectangle of picture pixels covers.
WindowRect windowRectOf(const PicturePlacement& placement, const PictureRect& rect);

// The picture pixels under a rectangle of the window, whole (clipped to the picture; empty when
// the rectangle lies on the letterbox).
PictureRect pictureRectUnder(const PicturePlacement& placement, const WindowRect& area);

// The picture pixel under window point (windowX, windowY); a point on the letterbox gives
// coordinates outside 0..239 x 0..319.
struct PicturePoint {
    int x, y;
};
PicturePoint picturePointAt(const PicturePlacement& placement, int windowX, int windowY);
