// Sessions of keys and ticks for the quiet-tick tests: the shell fuzzer's corpus and generated ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/handset_keys.h"
#include "common/screen.h"
#include "fuzz/checked_session.h"
#include "shell/screens.h"

struct SessionEvent {
    int key = 0;   // a handset key when ticks is 0
    int ticks = 0; // a burst of ticks
};
using Session = std::vector<SessionEvent>;

struct NamedSession {
    std::string name;
    Session events;
};

// The shell fuzzer's corpus, decoded as the fuzzer does: a byte below 64 is a burst of byte + 1
// ticks, any other byte picks a key.
inline std::vector<NamedSession> corpusSessions()
{
    std::vector<NamedSession> sessions;
    const std::filesystem::path folder = std::filesystem::path(PELMORA_SOURCE_DIR) / "fuzz/corpus/fuzz_shell";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(file.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        NamedSession session{"corpus " + file.path().filename().string(), {}};
        for (unsigned char b : bytes) {
            if (b < 64)
                session.events.push_back({0, b + 1});
            else
                session.events.push_back({SESSION_KEYS[(b - 64) % SESSION_KEY_COUNT], 0});
        }
        sessions.push_back(std::move(session));
    }
    return sessions;
}

// A session that starts `screen` from the menu (as CheckedSession leaves it, on the second entry)
// and then plays random keys, never the hang-up key, between bursts of ticks: mostly short ones,
// some long enough to end a game left alone.
inline Session generatedSession(ScreenId screen, unsigned seed, int events)
{
    std::mt19937 random(seed);
    Session session;
    session.push_back({HandsetKey::Left, 0});
    for (int i = 1; i < screen; ++i)
        session.push_back({HandsetKey::Right, 0});
    if (screen != SCREEN_MENU)
        session.push_back({HandsetKey::Return, 0});
    auto below = [&random](int n) { return int(random() % unsigned(n)); };
    for (int i = 0; i < events; ++i) {
        const int what = below(100);
        if (what < 6) { // two selects: a running game pauses
            session.push_back({HandsetKey::Return, 0});
            session.push_back({HandsetKey::Digit5, 0});
            continue;
        }
        if (what < 45) {
            session.push_back({SESSION_KEYS[below(SESSION_KEY_COUNT - 1)], 0});
            continue;
        }
        const int kind = below(100);
        const int ticks = kind < 70 ? 1 + below(12) : kind < 96 ? 13 + below(110) : 200 + below(1300);
        session.push_back({0, ticks});
    }
    return session;
}

// Every session of the tests: the corpus, and a few generated ones starting on each screen.
inline std::vector<NamedSession> allSessions(int eventsPerGenerated)
{
    std::vector<NamedSession> sessions = corpusSessions();
    for (int screen = SCREEN_MENU; screen < int(screenTable().size()); ++screen)
        for (unsigned seed = 1; seed <= 3; ++seed)
            sessions.push_back({"screen " + std::to_string(screen) + " seed " + std::to_string(seed),
                                generatedSession(ScreenId(screen), seed * 100 + unsigned(screen), eventsPerGenerated)});
    return sessions;
}
