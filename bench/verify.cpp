// Renders each scene through FrameRenderer, the reference adapter and the software painter and compares pixels.
#include "common/random.h"
#include "bench/verify.h"

#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/reference_painter.h"
#include "bench/scenes.h"
#include "common/picture.h"
#include "render/software_painter.h"

int verifyAdapterMatchesReference()
{
    int differing = 0;
    for (const SceneName& s : frameScenes()) {
        auto scene = makeScene(s.id);
        // The banner circles draw from the random sequence: both pictures start from the same point of it.
        seedRandom(7);
        scene->renderer.render(*scene->shell);
        const QImage optimised = scene->renderer.frame().copy();

        seedRandom(7);
        QImage reference = scene->renderer.background().copy();
        renderThroughReference(*scene->shell, scene->renderer.background(), reference);
        int pixels = 0;
        for (int y = 0; y < reference.height(); ++y)
            for (int x = 0; x < reference.width(); ++x)
                if (optimised.pixel(x, y) != reference.pixel(x, y))
                    ++pixels;
        if (pixels != 0) {
            std::fprintf(stderr, "pelmora-bench: %s: %d pixels differ from the reference adapter\n", s.name, pixels);
            ++differing;
        }

        seedRandom(7);
        static Picture software;
        std::memcpy(software.pixels, scene->renderer.background().constBits(), sizeof software.pixels);
        SoftwarePainter painter(software);
        scene->shell->paint(painter);
        if (std::memcmp(software.pixels, reference.constBits(), sizeof software.pixels) != 0) {
            std::fprintf(stderr, "pelmora-bench: %s: the software painter's picture differs from the reference adapter's\n", s.name);
            ++differing;
        }
    }
    return differing;
}
