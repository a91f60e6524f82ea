// pelmora-bench: checks the adapter against the reference, measures the floor, runs the benchmarks
// (frames, ticks, background decoding and shots).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench/floor.h"
#include "bench/profile.h"
#include "bench/window_view.h"
#include "bench/verify.h"
#include "desktop/environment.h"

void registerFrameBenchmarks();
void registerTickBenchmarks();
void registerDecodeBenchmarks();
void registerPngBenchmarks();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    ensureRuntimeDir();
    QGuiApplication app(qtArgc, argv);

    if (verifyAdapterMatchesReference() != 0)
        return 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--frames=", 9) == 0)
            return renderFramesForProfile(argv[i] + 9);
        if (std::strncmp(argv[i], "--repaints=", 11) == 0)
            return profileWindowRepaints(argv[i] + 11);
        if (std::strcmp(argv[i], "--verify-only") == 0) {
            std::fprintf(stderr, "pelmora-bench: every scene matches the reference adapter\n");
            return 0;
        }
    }

    const double floor = calibrateFloorSeconds();
    benchmark::AddCustomContext("floor_ns", std::to_string(floor * 1e9));
    registerFrameBenchmarks();
    registerTickBenchmarks();
    registerDecodeBenchmarks();
    registerPngBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
