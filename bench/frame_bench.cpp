// Frame benchmarks: one full repaint per screen as the window does it (the software renderer), on
// screens at rest and on screens that change every frame, the same through the Qt reference
// adapter, the painting alone through the software renderer and the Qt adapter, and the plain-copy
// floor; each reports its ratio to the floor.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cstring>
#include <memory>

#include "bench/alloc_counter.h"
#include "bench/floor.h"
#include "bench/scenes.h"
#include "bench/qt_frame.h"

namespace {

constexpr int ALLOCATION_SAMPLE_FRAMES = 200;

// Runs the timed loop and reports CPU time per iteration over the floor's.
template <class Body> void timedLoopWithFloorRatio(benchmark::State& state, Body&& body)
{
    const double start = threadCpuSeconds();
    for (auto _ : state)
        body();
    const double perIteration = (threadCpuSeconds() - start) / double(state.iterations());
    state.counters["x_floor"] = perIteration / floorSeconds();
}

template <class Frame> void addAllocationsPerFrame(benchmark::State& state, Frame&& frame)
{
    alloc_counter::start();
    for (int i = 0; i < ALLOCATION_SAMPLE_FRAMES; ++i)
        frame();
    const double count = double(alloc_counter::stop());
    state.counters["allocs"] = count / ALLOCATION_SAMPLE_FRAMES;
}

void frameAsWindow(benchmark::State& state, SceneId id)
{
    auto scene = makeScene(id);
    WindowSurfaces surfaces;
    auto frame = [&] {
        renderScene(*scene);
        showFrameOnSurface(scene->renderer.frame(), surfaces.next());
    };
    frame();
    timedLoopWithFloorRatio(state, [&] { frame(); });
    addAllocationsPerFrame(state, frame);
}

// True when each of a few changes gives a frame whose pixels differ from the one before.
bool everyChangeShows(Scene& scene, SceneId id)
{
    auto before = std::make_unique<Picture>();
    for (int i = 0; i < 8; ++i) {
        *before = scene.renderer.frame();
        changeScene(scene, id);
        renderScene(scene);
        if (std::memcmp(before->pixels, scene.renderer.frame().pixels, sizeof before->pixels) == 0)
            return false;
    }
    return true;
}

// The same over a screen that changes before every frame. The key that changes it is handled
// outside the frame (PBox's takes a snapshot for its undo): its cost, measured over as many keys
// alone, is taken off.
void changingFrameAsWindow(benchmark::State& state, SceneId id)
{
    auto scene = makeScene(id);
    renderScene(*scene);
    if (!everyChangeShows(*scene, id)) {
        state.SkipWithError("the scene's keys left a frame unchanged");
        return;
    }
    WindowSurfaces surfaces;
    auto frame = [&] {
        changeScene(*scene, id);
        renderScene(*scene);
        showFrameOnSurface(scene->renderer.frame(), surfaces.next());
    };
    const double start = threadCpuSeconds();
    for (auto _ : state)
        frame();
    const double withKeys = threadCpuSeconds() - start;
    const double keysStart = threadCpuSeconds();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i)
        changeScene(*scene, id);
    const double keys = threadCpuSeconds() - keysStart;
    state.counters["x_floor"] = (withKeys - keys) / double(state.iterations()) / floorSeconds();
    state.counters["key_ns"] = keys / double(state.iterations()) * 1e9;
    addAllocationsPerFrame(state, frame);
}

void frameThroughQt(benchmark::State& state, SceneId id)
{
    auto scene = makeScene(id);
    WindowSurfaces surfaces;
    QtFrame qt(*scene);
    const QImage shown = qt.shown();
    auto frame = [&] {
        qt.render();
        showFrameOnSurface(shown, surfaces.next());
    };
    frame();
    timedLoopWithFloorRatio(state, [&] { frame(); });
    addAllocationsPerFrame(state, frame);
}

// The painting alone: FrameRenderer (the software renderer), or the Qt adapter, without the surface.
void paintThroughSoftware(benchmark::State& state, SceneId id)
{
    auto scene = makeScene(id);
    auto frame = [&] { renderScene(*scene); };
    frame();
    timedLoopWithFloorRatio(state, [&] {
        frame();
        benchmark::DoNotOptimize(&scene->renderer.frame().pixels[0]);
        benchmark::ClobberMemory();
    });
    addAllocationsPerFrame(state, frame);
}

void paintThroughQt(benchmark::State& state, SceneId id)
{
    auto scene = makeScene(id);
    QtFrame qt(*scene);
    auto frame = [&] { qt.render(); };
    frame();
    timedLoopWithFloorRatio(state, [&] {
        frame();
        benchmark::DoNotOptimize(&qt.picture().pixels[0]);
        benchmark::ClobberMemory();
    });
    addAllocationsPerFrame(state, frame);
}

void floorCopy(benchmark::State& state)
{
    QImage picture(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
    picture.fill(QColor(20, 40, 60));
    WindowSurfaces surfaces;
    timedLoopWithFloorRatio(state, [&] { copyPictureToSurface(picture, surfaces.next()); });
    addAllocationsPerFrame(state, [&] { copyPictureToSurface(picture, surfaces.next()); });
}

}

void registerFrameBenchmarks()
{
    benchmark::RegisterBenchmark("floor/copy_240x320", floorCopy);
    for (const SceneName& s : frameScenes())
        benchmark::RegisterBenchmark((std::string("frame/") + s.name).c_str(), frameAsWindow, s.id);
    for (const SceneName& s : frameScenes())
        if (sceneChanges(s.id))
            benchmark::RegisterBenchmark((std::string("frame_changing/") + s.name).c_str(), changingFrameAsWindow, s.id);
    for (const SceneName& s : frameScenes())
        benchmark::RegisterBenchmark((std::string("frame_qt/") + s.name).c_str(), frameThroughQt, s.id);
    for (const SceneName& s : frameScenes())
        benchmark::RegisterBenchmark((std::string("paint_qt/") + s.name).c_str(), paintThroughQt, s.id);
    for (const SceneName& s : frameScenes())
        benchmark::RegisterBenchmark((std::string("paint_software/") + s.name).c_str(), paintThroughSoftware, s.id);
}
