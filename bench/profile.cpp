// Runs COUNT frames of a scene with callgrind's instrumentation on only around them, so
// `callgrind --instr-atstart=no` counts exactly those frames.
#include "bench/profile.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QPainter>
#include <string>

#include "bench/floor.h"
#include "bench/scenes.h"
#include "bench/qt_frame.h"

int renderFramesForProfile(std::string_view spec)
{
    const auto colon = spec.find(':');
    const std::string name(spec.substr(0, colon));
    const std::string rest(colon == std::string_view::npos ? std::string_view("100") : spec.substr(colon + 1));
    const int count = std::atoi(rest.c_str());
    // ":reference" is the older name of the Qt adapter's frames; ":changing", the screen changed
    // before each frame as frame_changing/ does.
    const bool qt = rest.find(":qt") != std::string::npos || rest.find(":reference") != std::string::npos;
    const bool changing = rest.find(":changing") != std::string::npos;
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
        QtFrame qtFrame(*scene);
        const QImage shown = qtFrame.shown();
        auto frame = [&] {
            if (qt) {
                qtFrame.render();
                showFrameOnSurface(shown, surface);
                return;
            }
            if (changing) {
                // The key that changes the screen is not the frame's cost.
                CALLGRIND_TOGGLE_COLLECT;
                changeScene(*scene, s.id);
                CALLGRIND_TOGGLE_COLLECT;
            }
            renderScene(*scene);
            showFrameOnSurface(scene->renderer.frame(), surface);
        };
        frame();
        CALLGRIND_START_INSTRUMENTATION;
        for (int i = 0; i < count; ++i)
            frame();
        CALLGRIND_STOP_INSTRUMENTATION;
        return 0;
    }
    std::fprintf(stderr, "pelmora-bench: no scene named %s\n", name.c_str());
    return 2;
}
