// Runs replay scripts in-process through the real shell and frame renderer, for golden-frame tests.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/painter.h"
#include "common/picture.h"
#include "replay/test_png.h"

static_assert(Picture::width == 240 && Picture::height == 320, "every frame is 240 x 320");

struct ReplayResult {
    int status = 0;                       // 0 when the script ran; 2 when it did not parse
    std::string error;                    // the parser's "line N: ..." message
    std::string output;                   // what the program wrote to standard output
    std::map<std::string, Picture> shots; // every "shot NAME.png", by name
    Picture last;                         // the last frame shown when the script ended
};

// Restarts the random sequence (as a fresh process has it), then plays `script` over
// `background` as gamebg.png would give it (saved as PNG and read back through the program's
// decoder); an empty image is the black picture of a missing gamebg.png.
ReplayResult runReplay(std::string_view script, const TestImage& background = TestImage());

// The colour of one pixel of a frame.
Rgb pixelAt(const Picture& frame, int x, int y);

// True when every pixel of the outline of (x, y, w, h) has colour c.
bool outlineIs(const Picture& frame, int x, int y, int w, int h, Rgb c);

// Number of pixels of colour c inside the box (x, y, w, h), the part of it inside the frame.
int countColour(const Picture& frame, int x, int y, int w, int h, Rgb c);

// True when the box (x, y, w, h), inside the frame, has the same pixels in both frames.
bool sameBox(const Picture& a, const Picture& b, int x, int y, int w, int h);

// Right then Left on the first entry six times turn the level keys on; Left goes back to entry 1.
inline constexpr const char* LEVEL_KEYS_ON = "key Right Left Right Left Right Left Right Left Right Left Right Left\n";

// Key names (each after a space) that walk a cursor from (fromColumn, fromRow) to (column, row):
// the columns first, then the rows.
std::string walk(int fromColumn, int fromRow, int column, int row);
