// The window's changed-rectangle repaint on a surface, for the idle benchmark and callgrind.
#include "bench/window_view.h"

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/scenes.h"
#include "desktop/view/picture_changes.h"
#include "desktop/view/picture_placement.h"
#include "desktop/view/upscale.h"

namespace {

// Performs a window's share of a repaint on an image and profiles it with callgrind. A surface
// starts as the whole frame scaled up; afterwards showChangedRectangles turns the renderer's
// changed rows into rectangles and scales only those. profileWindowRepaints ticks a Block game
// until enough repaints were asked for, switching collection around either the drawing or the
// showing. Rendering must come first, because the changed spans belong to the frame just drawn.
WindowPixels pixelsOf(QImage& surface)
{
    // The stride is given in pixels, four bytes each, since a line may be longer than the width.
    return {reinterpret_cast<uint32_t*>(surface.bits()), surface.width(), surface.height(),
            int(surface.bytesPerLine() / 4)};
}

} // namespace

QImage makeScaledWindowSurface(int scale, const Picture& shown)
{
    QImage surface(240 * scale, 320 * scale, QImage::Format_RGB32);
    WindowPixels pixels = pixelsOf(surface);
    upscaleWhole(shown, placePicture(surface.width(), surface.height()), pixels);
    return surface;
}

void renderFrame(Scene& scene)
{
    Shell& shell = *scene.shell;
    scene.renderer.render([&](Painter& painter) { shell.paint(painter); });
}

int showChangedRectangles(const Picture& frame, const RowSpans& changed, QImage* surface)
{
    const PictureChanges changes = changesWithin(changed);
    // With no surface the rectangles are still worked out and counted; only the scaling is
    // skipped.
    if (changes.count == 0 || !surface)
        return changes.count;
    const PicturePlacement placement = placePicture(surface->width(), surface->height());
    WindowPixels pixels = pixelsOf(*surface);
    for (int c = 0; c < changes.count; ++c)
        upscaleRect(frame, placement, changes.rects[c], pixels);
    return changes.count;
}

int profileWindowRepaints(std::string_view arguments)
{
    const std::string text(arguments);
    const int scale = std::atoi(text.c_str());
    // "2:50:frame" gives scale 2 and count 50, as atoi stops at the colon; "2" alone gives 100
    // repaints, and "2:frame" gives count 0 and is refused.
    const auto colon = text.find(':');
    const int count = colon == std::string::npos ? 100 : std::atoi(text.c_str() + colon + 1);
    const bool frameOnly = text.find(":frame") != std::string::npos;
    if (scale < 1 || scale > 16 || count < 1) {
        std::fprintf(stderr, "pelmora-bench: --repaints=SCALE:COUNT[:frame], SCALE 1 to 16\n");
        return 2;
    }
    auto scene = makeScene(SceneId::Block);
    scene->host.leaveOutQuietTicks = true;
    renderScene(*scene);
    scene->host.repaintPending = false;
    // At scale 1 the window shows the frame itself: nothing is copied.
    QImage surface = makeScaledWindowSurface(scale, scene->renderer.frame());
    int repaints = 0;
    long rectangles = 0;
    CALLGRIND_START_INSTRUMENTATION;
    while (repaints < count) {
        if (!scene->host.timerFires())
            continue;
        scene->shell->timerTick();
        keepBlockMidGame(*scene);
        if (!scene->host.repaintPending)
            continue;
        scene->host.repaintPending = false;
        // Each toggle flips collection, so with it off at the start this pair takes in the drawing
        // alone; without :frame the pair sits around showChangedRectangles. Two toggles a repaint
        // leave it off again for the ticks.
        if (frameOnly)
            CALLGRIND_TOGGLE_COLLECT;
        renderFrame(*scene);
        if (frameOnly)
            CALLGRIND_TOGGLE_COLLECT;
        else
            CALLGRIND_TOGGLE_COLLECT;
        rectangles += showChangedRectangles(scene->renderer.frame(), scene->renderer.changed(), scale == 1 ? nullptr : &surface);
        if (!frameOnly)
            CALLGRIND_TOGGLE_COLLECT;
        ++repaints;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    std::fprintf(stderr, "pelmora-bench: %d repaints at scale %d, %ld changed rectangles\n", repaints, scale, rectangles);
    return 0;
}
