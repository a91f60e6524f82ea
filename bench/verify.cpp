// Renders each scene through FrameRenderer (the software renderer) and the Qt reference adapter and compares pixels.
#include "bench/verify.h"

#include <cstdio>
#include <cstring>

#include "bench/qt_frame.h"
#include "bench/scenes.h"
#include "common/picture.h"
#include "common/random.h"

int verifyAdapterMatchesReference()
{
    int differing = 0;
    for (const SceneName& s : frameScenes()) {
        auto scene = makeScene(s.id);
        // The banner circles draw from the random sequence: both pictures start from the same point of it.
        scene->shell->random().seed(7);
        renderScene(*scene);
        scene->shell->random().seed(7);
        QtFrame qt(*scene);
        qt.render();
        int pixels = 0;
        const Picture& software = scene->renderer.frame();
        for (int i = 0; i < Picture::width * Picture::height; ++i)
            if (software.pixels[i] != qt.picture().pixels[i])
                ++pixels;
        if (pixels != 0) {
            std::fprintf(stderr, "pelmora-bench: %s: %d pixels differ from the Qt reference adapter\n", s.name, pixels);
            ++differing;
        }
    }
    return differing;
}
