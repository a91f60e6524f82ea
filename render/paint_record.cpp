// Keeping a frame's drawing calls, and the spans of rows where two frames may differ.
#include "render/paint_record.h"

#include <algorithm>
#include <cstring>


void RowSpans::clear()
{
    // Rows outside [firstRow, endRow) are empty already: only those inside are emptied.
    for (int y = std::max(firstRow, 0); y < std::min(endRow, PICTURE_HEIGHT); ++y) {
        left[y] = int16_t(PICTURE_WIDTH);
        right[y] = 0;
    }
    firstRow = PICTURE_HEIGHT;
    endRow = 0;
}

void RowSpans::setAll()
{
    std::fill(std::begin(left), std::end(left), int16_t(0));
    std::fill(std::begin(right), std::end(right), int16_t(PICTURE_WIDTH));
    firstRow = 0;
    endRow = PICTURE_HEIGHT;
}

void RowSpans::add(int64_t l, int64_t t, int64_t r, int64_t b)
{
    l = std::clamp<int64_t>(l, 0, PICTURE_WIDTH);
    r = std::clamp<int64_t>(r, 0, PICTURE_WIDTH);
    t = std::clamp<int64_t>(t, 0, PICTURE_HEIGHT);
    b = std::clamp<int64_t>(b, 0, PICTURE_HEIGHT);
    if (l >= r || t >= b)
        return;
    firstRow = std::min(firstRow, int(t));
    endRow = std::max(endRow, int(b));
    for (int64_t y = t; y < b; ++y) {
        left[y] = std::min(left[y], int16_t(l));
        right[y] = std::max(right[y], int16_t(r));
    }
}

void PaintRecord::start()
{
    count_ = 0;
    textUsed_ = 0;
    whole_ = true;
}

void PaintRecord::copyFrom(const PaintRecord& other)
{
    std::memcpy(calls_, other.calls_, sizeof(Call) * size_t(other.count_));
    std::memcpy(text_, other.text_, other.textUsed_);
    count_ = other.count_;
    textUsed_ = other.textUsed_;
    whole_ = other.whole_;
}

int PaintRecord::commonStart(const PaintRecord& other) const
{
    // Whole blocks of calls at a time, then call by call; a text call's text compared with it.
    constexpr int BLOCK = 16;
    const int count = std::min(count_, other.count_);
    int i = 0;
    while (i + BLOCK <= count && std::memcmp(calls_ + i, other.calls_ + i, sizeof(Call) * BLOCK) == 0)
        i += BLOCK;
    for (; i < count && std::memcmp(calls_ + i, other.calls_ + i, sizeof(Call)) == 0; ++i) {
    }
    // Alike calls tell the same length of the texts up to them: the texts of the first i are one stretch.
    if (i == 0)
        return 0;
    const Call& last = calls_[i - 1];
    const uint32_t textEnd = last.textStart + last.textLength;
    if (std::memcmp(text_, other.text_, textEnd) == 0)
        return i;
    // A text differs: call by call.
    int j = 0;
    while (j < i && (calls_[j].textLength == 0 ||
                     std::memcmp(text_ + calls_[j].textStart, other.text_ + calls_[j].textStart, calls_[j].textLength) == 0))
        ++j;
    return j;
}
