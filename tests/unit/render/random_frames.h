// Random sequences of frames for the tests of the kept frame and of what changed: a frame's calls changed a little, not at all, or a lot.
#pragma once

#include <random>
#include <vector>

#include "render/paint_record.h"
#include "tests/unit/render/random_paint_calls.h"

namespace paint_calls {

inline Call randomFrameCall(std::mt19937& random)
{
    // "J" reaches left of its pen position; " 7" is a count as the boards draw it; the long line
    // is clipped to small boxes. Held and joined cells (an outline or fill and the fill one pixel
    // in) come up too.
    static const char* const texts[] = {" 7", "J", "+", "Jump 7", "ffi office", "A very long line of text here", "", "\xc3\xa9t\xc3\xa9"};
    return randomCall(random, texts, 40, 3);
}

// Changes the last frame's calls: one added, dropped, coloured anew, a run changed in place (as the
// banner's circles change), more than a record keeps, a framed cell, none (a screen at rest).
inline void changeFrame(std::vector<Call>& calls, std::mt19937& random, int round)
{
    const int how = int(random() % 9);
    if (calls.empty() || how == 0) {
        calls.insert(calls.begin() + long(random() % (calls.size() + 1)), randomFrameCall(random));
    } else if (how == 1) {
        calls.erase(calls.begin() + long(random() % calls.size()));
    } else if (how == 2) {
        calls[random() % calls.size()].colour = RGB_YELLOW;
    } else if (how == 3) {
        for (size_t i = random() % calls.size(), n = 0; i < calls.size() && n < 20; ++i, ++n)
            calls[i] = randomFrameCall(random);
    } else if (how == 4 && round % 40 == 7) {
        calls.insert(calls.end(), PaintRecord::MAX_CALLS + 1, randomFrameCall(random));
    } else if (how == 5 && calls.size() > PaintRecord::MAX_CALLS) {
        calls.resize(30);
    } else if (how == 6) {
        const Call framed = randomFrameCall(random);
        calls.push_back({1, framed.x, framed.y, 13, 13, framed.colour, ""});
        calls.push_back({2, framed.x + 1, framed.y + 1, 11, 11, RGB_BLUE, ""});
    } else if (how == 7) {
        // At rest: the same calls again.
    } else {
        calls[random() % calls.size()] = randomFrameCall(random);
    }
}

} // namespace paint_calls
