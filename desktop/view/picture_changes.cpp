// The changed rectangles of a frame, found row by row and copied into the picture shown.
#include "desktop/view/picture_changes.h"

#include <algorithm>
#include <cstring>

namespace {

// The first and one past the last column where the two rows differ; equal rows give first == end.
void changedColumns(const uint32_t* shown, const uint32_t* next, int& first, int& end)
{
    first = 0;
    while (first < Picture::width && shown[first] == next[first])
        ++first;
    end = Picture::width;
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

} // namespace

PictureChanges takeChanges(Picture& shown, const Picture& next)
{
    PictureChanges changes;
    int bandFirst = -1; // first row of the open band, -1 when none is open
    int bandEnd = 0;    // one past its last changed row
    int left = Picture::width;
    int right = 0;
    for (int y = 0; y < Picture::height; ++y) {
        uint32_t* shownRow = shown.row(y);
        const uint32_t* nextRow = next.row(y);
        if (std::memcmp(shownRow, nextRow, sizeof(uint32_t) * Picture::width) == 0)
            continue;
        int first = 0;
        int end = 0;
        changedColumns(shownRow, nextRow, first, end);
        std::memcpy(shownRow + first, nextRow + first, sizeof(uint32_t) * size_t(end - first));
        if (bandFirst >= 0 && y - bandEnd >= CHANGED_ROWS_GAP) {
            addRows(changes, bandFirst, bandEnd, left, right);
            bandFirst = -1;
        }
        if (bandFirst < 0) {
            bandFirst = y;
            left = first;
            right = end;
        }
        bandEnd = y + 1;
        left = std::min(left, first);
        right = std::max(right, end);
    }
    if (bandFirst >= 0)
        addRows(changes, bandFirst, bandEnd, left, right);
    return changes;
}
