// In-process replay runs and pixel helpers for golden-frame tests.
#include "replay/replay_harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "imageio/background.h"
#include "imageio/png_decode.h"
#include "tools/replay/runner.h"
#include "script/script.h"

namespace {

Picture backgroundFrom(const TestImage& image)
{
    if (image.isNull())
        return blackPicture();
    const std::string bytes = encodePng(image);
    Picture picture;
    std::string reason;
    if (!decodePngBackground(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), picture, reason))
        throw std::runtime_error("test background refused: " + reason);
    return picture;
}

} // namespace

namespace {

bool samePicture(const Picture& a, const Picture& b)
{
    return std::memcmp(a.pixels, b.pixels, sizeof a.pixels) == 0;
}

ReplayResult play(const ReplayScript& script, const Picture& background, bool leaveOutQuietTicks)
{
    ReplayResult result;
    ReplayRunner runner(background);
    runner.leaveOutQuietTicks(leaveOutQuietTicks);
    result.status = runner.run(script, [&result](const std::string& name, const Picture& frame, std::string&) {
        result.shots[name] = frame;
        return true;
    });
    result.output = runner.output();
    result.last = runner.lastFrame();
    return result;
}

// What differs between two plays of one script; "" when nothing does.
std::string difference(const ReplayResult& a, const ReplayResult& b)
{
    if (a.status != b.status)
        return "the exit status";
    if (a.output != b.output)
        return "the output";
    if (a.shots.size() != b.shots.size())
        return "the number of shots";
    for (const auto& [name, frame] : a.shots) {
        const auto other = b.shots.find(name);
        if (other == b.shots.end() || !samePicture(frame, other->second))
            return "shot " + name;
    }
    if (!samePicture(a.last, b.last))
        return "the last frame";
    return {};
}

} // namespace

ReplayResult runReplay(std::string_view text, const TestImage& background)
{
    const ReplayScript script = parseReplayScript(std::string(text));
    if (!script.error.empty()) {
        ReplayResult result;
        result.status = 2;
        result.error = script.error;
        return result;
    }
    const Picture picture = backgroundFrom(background);
    ReplayResult result = play(script, picture, false);
    // Every script is also played as the window plays it, leaving out the quiet ticks: not a
    // pixel of it may change.
    const ReplayResult leftOut = play(script, picture, true);
    if (const std::string what = difference(result, leftOut); !what.empty())
        ADD_FAILURE() << "leaving out the quiet ticks changed " << what << " of the script:\n"
                      << text.substr(0, 400);
    return result;
}

Rgb pixelAt(const Picture& frame, int x, int y)
{
    const uint32_t p = frame.at(x, y);
    return Rgb{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
}

bool outlineIs(const Picture& frame, int x, int y, int w, int h, Rgb c)
{
    for (int i = x; i < x + w; ++i)
        if (!(pixelAt(frame, i, y) == c) || !(pixelAt(frame, i, y + h - 1) == c))
            return false;
    for (int j = y; j < y + h; ++j)
        if (!(pixelAt(frame, x, j) == c) || !(pixelAt(frame, x + w - 1, j) == c))
            return false;
    return true;
}

int countColour(const Picture& frame, int x, int y, int w, int h, Rgb c)
{
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (i >= 0 && i < Picture::width && j >= 0 && j < Picture::height && pixelAt(frame, i, j) == c)
                ++n;
    return n;
}

bool sameBox(const Picture& a, const Picture& b, int x, int y, int w, int h)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (a.at(i, j) != b.at(i, j))
                return false;
    return true;
}

std::string walk(int fromColumn, int fromRow, int column, int row)
{
    std::string keys;
    for (int c = fromColumn; c < column; ++c)
        keys += " Right";
    for (int c = fromColumn; c > column; --c)
        keys += " Left";
    for (int r = fromRow; r < row; ++r)
        keys += " Down";
    for (int r = fromRow; r > row; --r)
        keys += " Up";
    return keys;
}
