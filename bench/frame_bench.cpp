// Frame benchmarks: one full repaint per screen as the window does it, the same through the
// reference adapter and through the software painter, the painting alone both ways, and the
// plain-copy floor; each reports its ratio to the floor.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cstring>

#include "bench/alloc_counter.h"
#include "bench/floor.h"
#include "bench/reference_painter.h"
#include "bench/scenes.h"
#include "bench/software_frame.h"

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
    QImage surface = makeWindowSurface();
    auto frame = [&] {
        scene->renderer.render(*scene->shell);
        showFrameOnSurface(scene->renderer.frame(), surface);
    };
    frame();
    timedLoopWithFloorRatio(state, [&] {
        frame();
        benchmark::DoNotOptimize(surface.constBits());
    });
    addAllocationsPerFrame(state, frame);
}

void frameThroughReference(benchmark::State& state, SceneId id)
{
    auto scene = makeScene(id);
    QImage surface = makeWindowSurface();
    QImage picture(scene->renderer.background().size(), QImage::Format_RGB32);
    auto frame = [&] {
        renderThroughReference(*scene->shell, scene->renderer.background(), picture);
        showFrameOnSurface(picture, surface);
    };
    frame();
    timedLoopWithFloorRatio(state, [&] {
        frame();
        benchmark::DoNotOptimize(surface.constBits());
    });
    addAllocationsPerFrame(state, frame);
}

void frameThroughSoftware(benchmark::State& state, SceneId id)
{
    auto scene = makeScene(id);
    QImage surface = makeWindowSurface();
    SoftwareFrame software(*scene);
    const QImage shown = software.shown();
    auto frame = [&] {
        software.render();
        showFrameOnSurface(shown, surface);
    };
    frame();
    timedLoopWithFloorRatio(state, [&] {
        frame();
        benchmark::DoNotOptimize(surface.constBits());
    });
    addAllocationsPerFrame(state, frame);
}

// The painting alone: FrameRenderer with QtPainter, or the software painter, without the surface.
void paintThroughQt(benchmark::State& state, SceneId id)
{
    auto scene = makeScene(id);
    auto frame = [&] { scene->renderer.render(*scene->shell); };
    frame();
    timedLoopWithFloorRatio(state, [&] {
        frame();
        benchmark::DoNotOptimize(scene->renderer.frame().constBits());
    });
    addAllocationsPerFrame(state, frame);
}

void paintThroughSoftware(benchmark::State& state, SceneId id)
{
    auto scene = makeScene(id);
    SoftwareFrame software(*scene);
    auto frame = [&] { software.render(); };
    frame();
    timedLoopWithFloorRatio(state, [&] {
        frame();
        benchmark::DoNotOptimize(software.picture().pixels);
    });
    addAllocationsPerFrame(state, frame);
}

void floorCopy(benchmark::State& state)
{
    QImage picture(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
    picture.fill(QColor(20, 40, 60));
    QImage surface = makeWindowSurface();
    timedLoopWithFloorRatio(state, [&] {
        copyPictureToSurface(picture, surface);
        benchmark::DoNotOptimize(surface.constBits());
    });
    addAllocationsPerFrame(state, [&] { copyPictureToSurface(picture, surface); });
}

}

void registerFrameBenchmarks()
{
    benchmark::RegisterBenchmark("floor/copy_240x320", floorCopy);
    for (const SceneName& s : frameScenes())
        benchmark::RegisterBenchmark((std::string("frame/") + s.name).c_str(), frameAsWindow, s.id);
    for (const SceneName& s : frameScenes())
        benchmark::RegisterBenchmark((std::string("frame_reference/") + s.name).c_str(), frameThroughReference, s.id);
    for (const SceneName& s : frameScenes())
        benchmark::RegisterBenchmark((std::string("frame_software/") + s.name).c_str(), frameThroughSoftware, s.id);
    for (const SceneName& s : frameScenes())
        benchmark::RegisterBenchmark((std::string("paint_qt/") + s.name).c_str(), paintThroughQt, s.id);
    for (const SceneName& s : frameScenes())
        benchmark::RegisterBenchmark((std::string("paint_software/") + s.name).c_str(), paintThroughSoftware, s.id);
}
