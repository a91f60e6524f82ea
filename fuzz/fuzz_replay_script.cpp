// Fuzzes the replay script parser: it must never crash, and every refusal names its line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "script/script.h"

static bool startsWithLineNumber(const std::string& error)
{
    if (error.rfind("line ", 0) != 0)
        return false;
    std::size_t i = 5;
    if (i >= error.size() || error[i] < '1' || error[i] > '9')
        return false;
    while (i < error.size() && error[i] >= '0' && error[i] <= '9')
        ++i;
    return error.compare(i, 2, ": ") == 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ReplayScript script = parseReplayScript(std::string(text));
    const std::vector<ReplayStep> steps = replaySteps(script);
    bool ok = true;
    if (!script.error.empty()) {
        ok = startsWithLineNumber(script.error) && script.text.empty() && steps.empty() &&
             script.error.find('\n') == std::string::npos;
    } else {
        // The checked text reads back as the same text, step for step, to its end.
        ok = script.text == text;
        long ticks = 0;
        for (const ReplayStep& step : steps) {
            if (step.line < 1)
                ok = false;
            if (step.kind == ReplayStep::Tick) {
                ok = ok && step.ticks >= 1 && step.ticks <= REPLAY_MAX_TICKS_PER_LINE;
                ticks += step.ticks;
            }
            if (step.kind == ReplayStep::Key)
                ok = ok && !step.keys.empty();
            if (step.kind == ReplayStep::Shot)
                ok = ok && step.file.size() >= 5 && step.file.find('\0') == std::string::npos;
        }
        ok = ok && ticks <= REPLAY_MAX_TOTAL_TICKS && ticks == script.ticks;
    }
    if (!ok) {
        std::fprintf(stderr, "fuzz_replay_script: bad result, error '%s', %zu steps\n", script.error.c_str(),
                     steps.size());
        std::abort();
    }
    return 0;
}
