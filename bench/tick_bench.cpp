// Tick benchmarks: one 100 ms timer tick of the showing screen, repaint request included.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "bench/floor.h"
#include "bench/scenes.h"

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

// Ten seconds of the window's life in one iteration: 100 ticks, each repaint it asks for drawn
// and copied to a window-sized surface, as the window's timer and paint handlers do.
void tenIdleSeconds(benchmark::State& state, SceneId id)
{
    auto scene = makeScene(id);
    QImage surface = makeWindowSurface();
    long repaints = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            scene->shell->timerTick();
            if (scene->host.repaintPending) {
                scene->host.repaintPending = false;
                renderScene(*scene);
                showFrameOnSurface(scene->renderer.frame(), surface);
                ++repaints;
            }
        }
    }
    state.counters["repaints_per_10s"] = double(repaints) / double(state.iterations());
}

}

void registerTickBenchmarks()
{
    for (const SceneName& s : tickScenes())
        benchmark::RegisterBenchmark((std::string("tick/") + s.name).c_str(), oneTick, s.id);
    for (SceneId id : {SceneId::Menu, SceneId::BlockPaused, SceneId::SnakePaused})
        for (const SceneName& s : tickScenes())
            if (s.id == id)
                benchmark::RegisterBenchmark((std::string("idle_10s/") + s.name).c_str(), tenIdleSeconds, s.id)
                    ->Unit(benchmark::kMicrosecond);
}
