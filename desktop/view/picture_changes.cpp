// The changed rectangles of a frame: whole rows compared first, then eight pixels at a time from each end,
// and a row in an open band only where it could widen the band; or the renderer's spans, uncompared.
#include "desktop/view/picture_changes.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int CHUNK = 8; // pixels compared at once from either end, then one at a time

// Eight pixels as four 64-bit words: a few loads and one test, where a byte compare of 32 bytes
// may cost a loop.
bool sameChunk(const uint32_t* a, const uint32_t* b)
{
    uint64_t x[CHUNK / 2], y[CHUNK / 2];
    std::memcpy(x, a, sizeof x);
    std::memcpy(y, b, sizeof y);
    uint64_t differ = 0;
    for (int i = 0; i < CHUNK / 2; ++i)
        differ |= x[i] ^ y[i];
    return differ == 0;
}

// The first and one past the last column where the two rows differ; equal rows give first == end.
void changedColumns(const uint32_t* shown, const uint32_t* next, int& first, int& end)
{
    static_assert(Picture::width % CHUNK == 0);
    first = 0;
    while (first < Picture::width && sameChunk(shown + first, next + first))
        first += CHUNK;
    while (first < Picture::width && shown[first] == next[first])
        ++first;
    end = Picture::width;
    while (end - CHUNK >= first && sameChunk(shown + end - CHUNK, next + end - CHUNK))
        end -= CHUNK;
    while (end > first && shown[end - 1] == next[end - 1])
        --end;
}

void addRows(PictureChanges& changes, int firstRow, int endRow, int left, int right)
{
    PictureRect band{left, firstRow, right - left, endRow - firstRow};
    if (changes.count == MAX_CHANGED_RECTS) {
        // Out of rectangles: the last one takes in this band too.
        PictureRect& last = changes.rects[changes.count - 1];
        const int x = std::min(last.x, band.x);
        const int r = std::max(last.x + last.width, band.x + band.width);
        band = {x, last.y, r - x, endRow - last.y};
        last = band;
        return;
    }
    changes.rects[changes.count++] = band;
}

// Outside a band, unchanged rows are compared this many at once.
constexpr int ROWS_AT_ONCE = 8;

bool samePixels(const uint32_t* a, const uint32_t* b, int count)
{
    return count <= 0 || std::memcmp(a, b, sizeof(uint32_t) * size_t(count)) == 0;
}

// The changed columns of a row that joins the open band spanning [left, right): only what lies
// outside the span needs a search, and only where it differs at all. False when the row is equal.
bool changedColumnsInBand(const uint32_t* shown, const uint32_t* next, int left, int right, int& first, int& end)
{
    if (samePixels(shown, next, Picture::width))
        return false;
    const bool sameLeft = samePixels(shown, next, left);
    const bool sameRight = samePixels(shown + right, next + right, Picture::width - right);
    first = left;
    end = right;
    if (!sameLeft || !sameRight) {
        int f = 0, e = 0;
        changedColumns(shown, next, f, e);
        first = std::min(first, f);
        end = std::max(end, e);
    }
    return true;
}

// The open band of changed rows, closed into a rectangle once a gap of CHANGED_ROWS_GAP rows
// follows it.
struct Band {
    PictureChanges& changes;
    int first = -1; // first row of the open band, -1 when none is open
    int end = 0;    // one past its last changed row
    int left = Picture::width;
    int right = 0;

    bool joins(int y) const { return first >= 0 && y - end < CHANGED_ROWS_GAP; }
    // Row y changed in columns [from, to).
    void add(int y, int from, int to)
    {
        if (first >= 0 && !joins(y))
            close();
        if (first < 0) {
            first = y;
            left = from;
            right = to;
        }
        end = y + 1;
        left = std::min(left, from);
        right = std::max(right, to);
    }
    void close()
    {
        if (first >= 0)
            addRows(changes, first, end, left, right);
        first = -1;
    }
};

} // namespace

PictureChanges takeChanges(Picture& shown, const Picture& next)
{
    PictureChanges changes;
    Band band{changes};
    for (int y = 0; y < Picture::height; ++y) {
        // Outside a band, unchanged rows are skipped several at once: one long compare costs less
        // than one a row.
        if (!band.joins(y)) {
            const int rows = std::min(ROWS_AT_ONCE, Picture::height - y);
            if (samePixels(shown.row(y), next.row(y), Picture::width * rows)) {
                y += rows - 1;
                continue;
            }
        }
        uint32_t* shownRow = shown.row(y);
        const uint32_t* nextRow = next.row(y);
        int first = 0;
        int end = 0;
        if (band.joins(y)) {
            // Joins the open band if it changed: its own columns matter only beyond the band's.
            if (!changedColumnsInBand(shownRow, nextRow, band.left, band.right, first, end))
                continue;
        } else {
            if (std::memcmp(shownRow, nextRow, sizeof(uint32_t) * Picture::width) == 0)
                continue;
            changedColumns(shownRow, nextRow, first, end);
        }
        // Pixels between first and end that did not change are copied too, to no harm.
        std::memcpy(shownRow + first, nextRow + first, sizeof(uint32_t) * size_t(end - first));
        band.add(y, first, end);
    }
    band.close();
    return changes;
}

namespace {

// The first and one past the last column in [from, to) where the two rows differ; false when
// none does.
bool changedColumnsWithin(const uint32_t* shown, const uint32_t* next, int from, int to, int& first, int& end)
{
    first = from;
    while (first + CHUNK <= to && sameChunk(shown + first, next + first))
        first += CHUNK;
    while (first < to && shown[first] == next[first])
        ++first;
    if (first == to)
        return false;
    end = to;
    while (end - CHUNK >= first && sameChunk(shown + end - CHUNK, next + end - CHUNK))
        end -= CHUNK;
    while (shown[end - 1] == next[end - 1])
        --end;
    return true;
}

// Calls `row(y, from, to)` for each row of `spans` with a span, clamped to the picture.
template <class Row> void forEachSpan(const RowSpans& spans, Row&& row)
{
    const int endRow = std::min(spans.endRow, Picture::height);
    for (int y = std::max(spans.firstRow, 0); y < endRow; ++y) {
        const int from = std::max<int>(spans.left[y], 0);
        const int to = std::min<int>(spans.right[y], Picture::width);
        if (from < to)
            row(y, from, to);
    }
}

} // namespace

PictureChanges takeChanges(Picture& shown, const Picture& next, const RowSpans& candidates)
{
    PictureChanges changes;
    Band band{changes};
    forEachSpan(candidates, [&](int y, int from, int to) {
        uint32_t* shownRow = shown.row(y);
        const uint32_t* nextRow = next.row(y);
        int first = 0;
        int end = 0;
        if (!changedColumnsWithin(shownRow, nextRow, from, to, first, end))
            return;
        std::memcpy(shownRow + first, nextRow + first, sizeof(uint32_t) * size_t(end - first));
        band.add(y, first, end);
    });
    band.close();
    return changes;
}

PictureChanges changesWithin(const RowSpans& spans)
{
    PictureChanges changes;
    Band band{changes};
    forEachSpan(spans, [&](int y, int from, int to) { band.add(y, from, to); });
    band.close();
    return changes;
}
