// pelmora-replay: plays a script of keys and ticks headlessly and writes PNG frames.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/background.h"
#include "platform/environment.h"
#include "tools/replay/runner.h"

static bool readAll(std::istream& in, std::string& text)
{
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, size_t(in.gcount()));
        if (text.size() > REPLAY_MAX_SCRIPT_BYTES)
            return false;
    }
    return true;
}

int main(int argc, char** argv)
{
    if (argc != 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fprintf(stderr, "usage: pelmora-replay SCRIPT   (or - for standard input; see docs/replay.md)\n");
        return argc == 2 ? 0 : 2;
    }
    std::string text;
    bool ok = false;
    if (std::strcmp(argv[1], "-") == 0) {
        ok = readAll(std::cin, text);
    } else {
        std::ifstream file(argv[1], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "pelmora-replay: cannot open %s\n", argv[1]);
            return 2;
        }
        ok = readAll(file, text);
    }
    if (!ok) {
        std::fprintf(stderr, "line 1: script is larger than 1 MiB\n");
        return 2;
    }
    const ReplayScript script = parseReplayScript(text);
    if (!script.error.empty()) {
        std::fprintf(stderr, "%s\n", script.error.c_str());
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ensureRuntimeDir();
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    ReplayRunner runner(loadBackground("gamebg.png"));
    runner.echo = true;
    return runner.run(script, writePng);
}
