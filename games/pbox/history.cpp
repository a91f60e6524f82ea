// The PBox move history's ring: recording, taking back and making again.
#include "games/pbox/history.h"

namespace pbox {

namespace {

static_assert((PBOX_HISTORY_CAPACITY & (PBOX_HISTORY_CAPACITY - 1)) == 0, "the ring wraps by masking");

// Always a slot of the ring, whatever the fields hold.
uint32_t slot(const PBoxHistory& h, int32_t i)
{
    return (uint32_t(h.oldest) + uint32_t(i)) & uint32_t(PBOX_HISTORY_CAPACITY - 1);
}

} // namespace

void clearHistory(PBoxHistory& h)
{
    h.oldest = 0;
    h.undoable = 0;
    h.redoable = 0;
}

void recordStep(PBoxHistory& h, PBoxStep step)
{
    h.steps[slot(h, h.undoable)] = step;
    h.redoable = 0;
    if (h.undoable < PBOX_HISTORY_CAPACITY)
        h.undoable += 1;
    else
        h.oldest = int32_t(slot(h, 1)); // the slot just written held the oldest step
}

bool takeBackStep(PBoxHistory& h, PBoxStep& step)
{
    if (h.undoable <= 0)
        return false;
    h.undoable -= 1;
    h.redoable += 1;
    step = h.steps[slot(h, h.undoable)];
    return true;
}

bool makeStepAgain(PBoxHistory& h, PBoxStep& step)
{
    if (h.redoable <= 0)
        return false;
    step = h.steps[slot(h, h.undoable)];
    h.undoable += 1;
    h.redoable -= 1;
    return true;
}

PBoxStep keptStep(const PBoxHistory& h, int32_t i)
{
    return h.steps[slot(h, i)];
}

} // namespace pbox
