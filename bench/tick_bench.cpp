// Tick benchmarks: one 100 ms timer tick of the showing screen, repaint request included.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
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

}

void registerTickBenchmarks()
{
    for (const SceneName& s : tickScenes())
        benchmark::RegisterBenchmark((std::string("tick/") + s.name).c_str(), oneTick, s.id);
}
