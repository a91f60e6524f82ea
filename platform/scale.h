// The integer scale the 240 x 320 picture is shown at on a desktop screen, and where it sits in the window.
#pragma once

#include <string>

struct ScaleChoice {
    int scale = 1;
    bool fullScreen = false; // a screen no larger than the picture: full screen at scale 1
    std::string warning;     // set when PELMORA_SCALE was given but not usable
};

// By default the largest integer scale that fits 80% of the available height and width
// (at least 1); `forced` (PELMORA_SCALE, may be null, blanks around it ignored)
// overrides it when it is 1 to 16.
ScaleChoice chooseScale(int availableWidth, int availableHeight, const char* forced);

// Where the picture is drawn in a window of this size: the largest whole scale that fits (at
// least 1), centred, the rest black (the letterbox).
struct PicturePlacement {
    int x = 0, y = 0; // the picture's top-left corner in the window
    int scale = 1;
};
PicturePlacement placePicture(int windowWidth, int windowHeight);

// The picture pixel under window point (windowX, windowY); a point on the letterbox gives
// coordinates outside 0..239 x 0..319.
struct PicturePoint {
    int x, y;
};
PicturePoint picturePointAt(const PicturePlacement& placement, int windowX, int windowY);
