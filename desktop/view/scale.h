// The integer scale the 240 x 320 picture is shown at on a desktop screen, in device pixels.
#pragma once

#include <string>

struct ScaleChoice {
    int scale = 1;           // device pixels per picture pixel, each way
    bool fullScreen = false; // a screen no larger than the picture: full screen at scale 1
    std::string warning;     // set when PELMORA_SCALE was given but not usable
    // The window's size in logical pixels (what the window system is asked for): 240 x 320 times
    // the scale, divided by the device pixel ratio, rounded up.
    int windowWidth = 240, windowHeight = 320;
};

// The screen's available room is given in logical pixels with its device pixel ratio (the
// device pixels per logical pixel: 1.25 at 125%, 2 at 200%; anything but a sane positive value
// counts as 1). By default the scale is the largest whole number of device pixels per picture
// pixel that fits 80% of the room's height and width in device pixels (at least 1); `forced`
// (PELMORA_SCALE, device pixels, may be null, blanks around it ignored) overrides it when it is
// 1 to 16.
ScaleChoice chooseScale(int availableWidth, int availableHeight, double ratio, const char* forced);

// The toolkit's QT_SCALE_FACTOR (may be null): a number from 0.1 to 64 is kept (empty text);
// anything else (0, negative, 1000, not a number) gets the one line that says it is ignored, and
// the caller unsets it before the toolkit starts, so the window is sized at the desktop's own scale.
std::string unusableScaleFactor(const char* value);
