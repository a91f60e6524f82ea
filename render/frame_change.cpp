// The one walk of the last and the new frame's calls, restoring what is not drawn again and noting what changed.
#include "render/frame_change.h"

#include <algorithm>
#include <iterator>

namespace {

// What restoring the calls of `before` not repeated may cost, a fill or outline counting 1 and an
// ellipse or text 2 (their restore is a drawing again): past it the whole costs less.
constexpr int MAX_RESTORE_COST = 40;
// How far ahead each frame's calls are searched for the other's at a difference.
constexpr int LOOK_AHEAD = 16;

// Notes the boxes of changed calls in the spans; a box inside the one noted just before (a cell's
// inside after its border, a mark on its cell) costs a compare.
class ChangedBoxes {
public:
    explicit ChangedBoxes(RowSpans& spans) : spans_(spans) {}
    // Every pixel a call may have drawn (reachOf).
    void add(const CallReach& r)
    {
        if (r.empty() || (r.left >= left_ && r.right <= right_ && r.top >= top_ && r.bottom <= bottom_))
            return;
        spans_.add(r.left, r.top, r.right, r.bottom);
        left_ = r.left, right_ = r.right, top_ = r.top, bottom_ = r.bottom;
    }

private:
    RowSpans& spans_;
    int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0; // the last box noted (none at first)
};

} // namespace

void FrameDamage::clear(int calls)
{
    count = 0;
    bounds = {0, 0, 0, 0};
    std::fill(std::begin(tiles), std::end(tiles), 0u);
    std::fill(fresh, fresh + calls, false);
}

void FrameDamage::add(const CallReach& r)
{
    if (r.empty())
        return;
    bounds = count == 0 ? r
                        : CallReach{std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                                    std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)};
    if (count < MAX_BOXES)
        boxes[count] = r;
    if (count <= MAX_BOXES)
        ++count;
    const uint32_t columns = tileColumns(r);
    for (int row = r.top / TILE, end = (r.bottom + TILE - 1) / TILE; row < end; ++row)
        tiles[row] |= columns;
}

bool walkFrameChange(const PaintRecord& before, const PaintRecord& now, RowSpans& changed, Picture* frame,
                     const FrameBackground* background, FrameDamage* damage)
{
    if (damage)
        damage->clear(now.count());
    if (!before.whole() || !now.whole()) {
        changed.setAll();
        return false;
    }
    // A frame that repeats the last one call for call (a screen at rest) draws every pixel again.
    if (before.sameCalls(now))
        return true;
    ChangedBoxes boxes(changed);
    int cost = 0;
    bool restoring = frame != nullptr;
    bool cheap = true;
    // A call of `before` not drawn again: its pixels changed, and are set back while that is cheap.
    const auto dropped = [&](int i) {
        const PaintRecord::Call& call = before.call(i);
        const CallReach reach = reachOf(call);
        boxes.add(reach);
        if (damage)
            damage->add(reach);
        if (!cheap)
            return;
        cost += call.kind == PaintRecord::Kind::Fill || call.kind == PaintRecord::Kind::Rect ? 1 : 2;
        if (cost > MAX_RESTORE_COST) {
            cheap = false;
            return;
        }
        if (restoring)
            restoreCall(*frame, *background, before, call);
    };
    const auto added = [&](int j) {
        const CallReach reach = reachOf(now.call(j));
        boxes.add(reach);
        if (damage) {
            damage->fresh[j] = true;
            damage->add(reach);
        }
    };
    // The calls both frames begin with (a screen's fixed part) are skipped at once.
    int i = before.commonStart(now), j = i;
    const int beforeCount = before.count(), nowCount = now.count();
    while (i < beforeCount && j < nowCount) {
        if (before.sameShape(before.call(i), now, now.call(j))) {
            // Drawn again over its own pixels; a new colour changes them.
            if (!before.sameCall(before.call(i), now, now.call(j)))
                added(j);
            ++i;
            ++j;
            continue;
        }
        // Calls changed in place (a circle moved, a piece stepped): the first pair again alike.
        int differ = 1;
        while (differ <= LOOK_AHEAD && i + differ < beforeCount && j + differ < nowCount &&
               !before.sameShape(before.call(i + differ), now, now.call(j + differ)))
            ++differ;
        if (differ <= LOOK_AHEAD && i + differ < beforeCount && j + differ < nowCount) {
            for (; differ > 0; --differ) {
                dropped(i++);
                added(j++);
            }
            continue;
        }
        // Both frames end with as many calls, all changed (the banner's circles drawn last).
        if (i + differ == beforeCount && j + differ == nowCount)
            break;
        // Calls added or dropped (a piece landing, a line of text appearing).
        bool resumed = false;
        for (int k = 1; k <= LOOK_AHEAD && !resumed; ++k) {
            if (j + k < nowCount && before.sameShape(before.call(i), now, now.call(j + k))) {
                for (; k > 0; --k)
                    added(j++);
                resumed = true;
            } else if (i + k < beforeCount && before.sameShape(before.call(i + k), now, now.call(j))) {
                for (; k > 0; --k)
                    dropped(i++);
                resumed = true;
            }
        }
        if (!resumed) {
            dropped(i++);
            added(j++);
        }
    }
    for (; i < beforeCount; ++i)
        dropped(i);
    for (; j < nowCount; ++j)
        added(j);
    return cheap;
}
