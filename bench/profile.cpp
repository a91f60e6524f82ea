// Runs COUNT frames of a scene with callgrind's instrumentation on only around them, so
// `callgrind --instr-atstart=no` counts exactly those frames.
#include "bench/profile.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/floor.h"
#include "bench/scenes.h"

int renderFramesForProfile(std::string_view spec)
{
    const auto colon = spec.find(':');
    const std::string name(spec.substr(0, colon));
    const int count = colon == std::string_view::npos ? 100 : std::atoi(std::string(spec.substr(colon + 1)).c_str());
    QImage surface = makeWindowSurface();
    if (name == "floor") {
        QImage picture(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
        picture.fill(QColor(20, 40, 60));
        copyPictureToSurface(picture, surface);
        CALLGRIND_START_INSTRUMENTATION;
        for (int i = 0; i < count; ++i)
            copyPictureToSurface(picture, surface);
        CALLGRIND_STOP_INSTRUMENTATION;
        return 0;
    }
    for (const SceneName& s : frameScenes()) {
        if (name != s.name)
            continue;
        auto scene = makeScene(s.id);
        scene->renderer.render(*scene->shell);
        showFrameOnSurface(scene->renderer.frame(), surface);
        CALLGRIND_START_INSTRUMENTATION;
        for (int i = 0; i < count; ++i) {
            scene->renderer.render(*scene->shell);
            showFrameOnSurface(scene->renderer.frame(), surface);
        }
        CALLGRIND_STOP_INSTRUMENTATION;
        return 0;
    }
    std::fprintf(stderr, "pelmora-bench: no scene named %s\n", name.c_str());
    return 2;
}
