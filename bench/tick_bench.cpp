// Tick benchmarks: one 100 ms timer tick of the showing screen, repaint request included, and ten seconds of the window.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/alloc_counter.h"
#include "bench/floor.h"
#include "bench/scenes.h"
#include "bench/window_view.h"

namespace {

constexpr int ALLOCATION_SAMPLE_TICKS = 1000;

void oneTick(benchmark::State& state, SceneId id)
{
    auto scene = makeScene(id);
    const bool block = id == SceneId::Block;
    long repaints = 0;
    auto tick = [&] {
        scene->shell->timerTick();
        if (scene->host.repaintPending) {
            ++repaints;
            markShowingScreenPainted(*scene);
        }
        if (block)
            keepBlockMidGame(*scene);
    };
    for (auto _ : state)
        tick();
    state.counters["repaint_share"] = double(repaints) / double(state.iterations());
    alloc_counter::start();
    for (int i = 0; i < ALLOCATION_SAMPLE_TICKS; ++i)
        tick();
    state.counters["allocs"] = double(alloc_counter::stop()) / ALLOCATION_SAMPLE_TICKS;
}

// Ten seconds of the window's life in one iteration, as its timer and paint handlers live them:
// the 100 ticks but the quiet ones the timer leaves out, and each repaint asked for drawn and only
// its changed rectangles scaled onto a window-sized surface (none at scale 1: the frame is shown).
void tenIdleSeconds(benchmark::State& state, SceneId id, int scale)
{
    auto scene = makeScene(id);
    scene->host.leaveOutQuietTicks = true;
    const bool block = id == SceneId::Block;
    // The window shows the scene's picture when the ten seconds start.
    renderScene(*scene);
    scene->host.repaintPending = false;
    QImage surface = makeScaledWindowSurface(scale, scene->renderer.frame());
    long ticks = 0;
    long repaints = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            if (!scene->host.timerFires())
                continue;
            ++ticks;
            scene->shell->timerTick();
            if (block)
                keepBlockMidGame(*scene);
            if (!scene->host.repaintPending)
                continue;
            scene->host.repaintPending = false;
            renderFrame(*scene);
            showChangedRectangles(scene->renderer.frame(), scene->renderer.changed(), scale == 1 ? nullptr : &surface);
            ++repaints;
        }
    }
    state.counters["ticks_per_10s"] = double(ticks) / double(state.iterations());
    state.counters["repaints_per_10s"] = double(repaints) / double(state.iterations());
}

}

void registerTickBenchmarks()
{
    for (const SceneName& s : tickScenes())
        benchmark::RegisterBenchmark((std::string("tick/") + s.name).c_str(), oneTick, s.id);
    for (SceneId id : {SceneId::Menu, SceneId::Block, SceneId::Color, SceneId::BlockPaused, SceneId::SnakePaused})
        for (const SceneName& s : tickScenes())
            if (s.id == id)
                for (int scale : {1, 2})
                    benchmark::RegisterBenchmark(
                        (std::string("idle_10s/") + s.name + (scale == 1 ? "" : "/scale2")).c_str(), tenIdleSeconds, s.id,
                        scale)
                        ->Unit(benchmark::kMicrosecond);
}
