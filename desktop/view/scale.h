// The integer scale the 240 x 320 picture is shown at on a desktop screen.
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
