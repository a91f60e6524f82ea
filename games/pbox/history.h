// The PBox move history: a fixed ring of one byte a step, for taking steps back and making them again.
#pragma once

#include <cstdint>

namespace pbox {

// Steps kept; past it the oldest is dropped. The ring is part of the record: nothing is allocated.
constexpr int32_t PBOX_HISTORY_CAPACITY = 65536;

// A step: bits 0-1 its direction (PBoxDirection), bit 2 set when it pushed a box.
using PBoxStep = uint8_t;
constexpr PBoxStep PBOX_STEP_PUSHED = 4;
constexpr PBoxStep PBOX_STEP_BITS = 7;

// All zero is the empty history. The kept steps run from `oldest` on around the ring: first the
// `undoable` ones (the newest last), then the `redoable` ones, the next to make again first.
struct PBoxHistory {
    PBoxStep steps[PBOX_HISTORY_CAPACITY];
    int32_t oldest;
    int32_t undoable;
    int32_t redoable;
};

void clearHistory(PBoxHistory& history);
// Keeps a new step: the steps taken back are gone, and on a full ring the oldest too.
void recordStep(PBoxHistory& history, PBoxStep step);
// The step to take back (the newest kept); false when there is none.
bool takeBackStep(PBoxHistory& history, PBoxStep& step);
// The step to make again; false when there is none.
bool makeStepAgain(PBoxHistory& history, PBoxStep& step);
// The i-th kept step from the oldest, 0 <= i < undoable + redoable.
PBoxStep keptStep(const PBoxHistory& history, int32_t i);

} // namespace pbox
