// One screen's operations as plain function pointers over its record, built by one template per record type.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "common/command_sink.h"
#include "common/game_description.h"
#include "common/painter.h"
#include "common/random.h"
#include "common/screen.h"
#include "shell/dialogs.h"

// Everything the shell needs of one screen. The record is passed as void*: the entry's own
// functions are the only ones that cast it back, to the type the entry was built for. Every
// operation that may change what shows gets the shell's random sequence; the entry hands it on
// only to the record's functions that take one, so a game's signatures say what draws numbers.
struct ScreenEntry {
    ScreenId id;
    const char* name;       // one lower-case word, for messages
    const void* recordType; // one address per record type, for typed access
    std::size_t recordSize; // bytes of the record itself (not what it points to)
    void* (*create)(Random&); // a zero-filled record, then reset; null when out of memory
    void (*destroy)(void*);   // frees what the record holds, then the record
    void (*reset)(void*, Random&);
    void (*handleCommand)(void*, Command, Random&);
    void (*tick)(void*, Random&);
    // How many of the next ticks change nothing that shows, from the record's present state
    // (QUIET_UNTIL_INPUT: all until the next key): the record may still count, but any repaint
    // they ask for draws the same picture and draws no random number. 0 for a screen without
    // its own quietTicks.
    uint64_t (*quietTicks)(const void*);
    // The same as n ticks, record and random sequence alike, for n no more than quietTicks.
    void (*skipTicks)(void*, uint64_t n, Random&);
    void (*paint)(const void*, Painter&, Random&);
    void (*focusLost)(void*, Random&);
    bool (*isFinished)(const void*); // a finished game starts again when chosen from the menu
    bool (*needsRepaint)(const void*);
    void (*setNeedsRepaint)(void*, bool);
    std::string (*invariantViolation)(const void*); // "" when the record is sound
    DialogText help;                                 // what the asterisk key shows on this screen
    bool takesHistoryKeys;                           // CMD_UNDO and CMD_REDO reach it
    bool pausesOnFocusLoss;                          // a game that runs by ticks, and pauses
    // The commands a click at picture pixel (x, y) stands for; null when clicks do nothing here.
    void (*pointerCommands)(const void*, int x, int y, bool secondary, CommandSink&);
};

// The record's operations, with the random sequence for those overloads that take one
// (reset(R&, Random&) ...) and without it for the others (reset(R&) ...).
template <class R> void resetOf(R& record, Random& random)
{
    if constexpr (requires { reset(record, random); })
        reset(record, random);
    else
        reset(record);
}
template <class R> void handleCommandOf(R& record, Command command, Random& random)
{
    if constexpr (requires { handleCommand(record, command, random); })
        handleCommand(record, command, random);
    else
        handleCommand(record, command);
}
template <class R> void tickOf(R& record, Random& random)
{
    if constexpr (requires { tick(record, random); })
        tick(record, random);
    else
        tick(record);
}
template <class R> void paintOf(const R& record, Painter& painter, Random& random)
{
    if constexpr (requires { paint(record, painter, random); })
        paint(record, painter, random);
    else
        paint(record, painter);
}

// The address that stands for record type R.
template <class R> inline constexpr char screenRecordType = 0;

// CMD_SELECT alternates running and paused, starting with "keep running" after a reset,
// so at most two presses reach the pause; neither draws a random number.
template <class R> void pauseByCommand(R& game, Random& random)
{
    for (int press = 0; press < 2 && game.state == STATE_RUNNING; ++press)
        handleCommandOf(game, CMD_SELECT, random);
}

// True when clicks mean something on screen R: it has pointerCommands(const R&, ...).
template <class R>
concept TakesPointer = requires(const R& record, CommandSink& sink) { pointerCommands(record, 0, 0, false, sink); };

// A record type whose ticks can be quiet: it says how many (quietTicks) and skips them (skipTicks).
template <class R>
concept HasQuietTicks = requires(R& record, const R& state, Random& random) {
    { quietTicks(state) } -> std::same_as<uint64_t>;
    requires requires { skipTicks(record, uint64_t(1)); } || requires { skipTicks(record, uint64_t(1), random); };
};

// A record type that owns more than itself (Snake's segments): release(record) frees it.
template <class R>
concept OwnsMoreThanItself = requires(R& record) { release(record); };

// The entry of a screen whose record is R, with reset/handleCommand/tick/paint/invariantViolation
// overloads for R, pointerCommands where clicks do something, quietTicks/skipTicks when its
// ticks can be quiet, and release when it owns more than itself.
template <class R, FocusLoss OnFocusLoss>
constexpr ScreenEntry screenEntry(ScreenId id, const char* name, DialogText help,
                                  HistoryKeys history = HistoryKeys::Ignored)
{
    void (*pointer)(const void*, int, int, bool, CommandSink&) = nullptr;
    if constexpr (TakesPointer<R>)
        pointer = [](const void* r, int x, int y, bool secondary, CommandSink& sink) {
            pointerCommands(*static_cast<const R*>(r), x, y, secondary, sink);
        };
    return ScreenEntry{
        id,
        name,
        &screenRecordType<R>,
        sizeof(R),
        [](Random& random) -> void* {
            R* record = new (std::nothrow) R{};
            if (record)
                resetOf(*record, random);
            return record;
        },
        [](void* r) {
            R* record = static_cast<R*>(r);
            if constexpr (OwnsMoreThanItself<R>)
                release(*record);
            delete record;
        },
        [](void* r, Random& random) { resetOf(*static_cast<R*>(r), random); },
        [](void* r, Command command, Random& random) { handleCommandOf(*static_cast<R*>(r), command, random); },
        [](void* r, Random& random) { tickOf(*static_cast<R*>(r), random); },
        [](const void* r) -> uint64_t {
            if constexpr (HasQuietTicks<R>)
                return quietTicks(*static_cast<const R*>(r));
            else
                return 0;
        },
        [](void* r, uint64_t n, Random& random) {
            if constexpr (requires(R& record) { skipTicks(record, n, random); })
                skipTicks(*static_cast<R*>(r), n, random);
            else if constexpr (HasQuietTicks<R>)
                skipTicks(*static_cast<R*>(r), n);
            else
                for (; n > 0; --n) // never asked for: such a screen has no quiet ticks
                    tickOf(*static_cast<R*>(r), random);
        },
        [](const void* r, Painter& painter, Random& random) { paintOf(*static_cast<const R*>(r), painter, random); },
        [](void* r, Random& random) {
            if constexpr (OnFocusLoss == FocusLoss::Pause)
                pauseByCommand(*static_cast<R*>(r), random);
        },
        [](const void* r) {
            if constexpr (requires(const R& record) { record.state; })
                return isFinished(static_cast<const R*>(r)->state);
            else
                return false; // a screen without a game state never finishes
        },
        [](const void* r) { return static_cast<const R*>(r)->needsRepaint; },
        [](void* r, bool wanted) { static_cast<R*>(r)->needsRepaint = wanted; },
        [](const void* r) { return invariantViolation(*static_cast<const R*>(r)); },
        help,
        history == HistoryKeys::Taken,
        OnFocusLoss == FocusLoss::Pause,
        pointer,
    };
}
