// Renders each scene through FrameRenderer (the software renderer), the reference adapter and the Qt adapter and compares pixels.
#include "common/random.h"
#include "bench/verify.h"

#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/reference_painter.h"
#include "bench/scenes.h"
#include "bench/qt_frame.h"
#include "common/picture.h"
#include "platform/picture_image.h"

int verifyAdapterMatchesReference()
{
    int differing = 0;
    for (const SceneName& s : frameScenes()) {
        auto scene = makeScene(s.id);
        // The banner circles draw from the random sequence: both pictures start from the same point of it.
        scene->shell->random().seed(7);
        renderScene(*scene);
        const QImage optimised = imageOfPicture(scene->renderer.frame()).copy();

        scene->shell->random().seed(7);
        QImage reference(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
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

        scene->shell->random().seed(7);
        QtFrame qt(*scene);
        qt.render();
        if (std::memcmp(qt.picture().pixels, reference.constBits(), sizeof qt.picture().pixels) != 0) {
            std::fprintf(stderr, "pelmora-bench: %s: the Qt adapter's picture differs from the reference adapter's\n", s.name);
            ++differing;
        }
    }
    return differing;
}
