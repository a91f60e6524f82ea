// In-process replay runs and pixel helpers for golden-frame tests.
#include "common/random.h"
#include "replay/replay_harness.h"

#include <cstdlib>

#include "platform/background.h"
#include "tools/replay/runner.h"
#include "tools/replay/script.h"

ReplayResult runReplay(std::string_view text, const QImage& background)
{
    ReplayResult result;
    const ReplayScript script = parseReplayScript(text);
    if (!script.error.empty()) {
        result.status = 2;
        result.error = script.error;
        return result;
    }
    seedRandom(1);
    ReplayRunner runner(composeBackground(background));
    result.status = runner.run(script, [&result](const std::string& name, const QImage& frame) {
        result.shots[name] = frame.copy();
        return true;
    });
    result.output = runner.output();
    result.last = runner.lastFrame().copy();
    return result;
}

Rgb pixelAt(const QImage& frame, int x, int y)
{
    const QRgb p = frame.pixel(x, y);
    return Rgb{uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p))};
}

bool outlineIs(const QImage& frame, int x, int y, int w, int h, Rgb c)
{
    for (int i = x; i < x + w; ++i)
        if (!(pixelAt(frame, i, y) == c) || !(pixelAt(frame, i, y + h - 1) == c))
            return false;
    for (int j = y; j < y + h; ++j)
        if (!(pixelAt(frame, x, j) == c) || !(pixelAt(frame, x + w - 1, j) == c))
            return false;
    return true;
}

int countColour(const QImage& frame, int x, int y, int w, int h, Rgb c)
{
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (frame.valid(i, j) && pixelAt(frame, i, j) == c)
                ++n;
    return n;
}
