// The drawing calls of one frame, kept to compare with the next frame's: two frames drawn over the
// same background can differ only inside the boxes of the calls that differ between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/painter.h"
#include "common/screen.h"

// For each picture row, the columns [left, right) that may differ; left >= right when none.
struct RowSpans {
    int16_t left[PICTURE_HEIGHT];
    int16_t right[PICTURE_HEIGHT];
    // The rows outside [firstRow, endRow) have no span (left >= right); a new one has none yet,
    // and its first clear() empties every row.
    int firstRow = 0;
    int endRow = PICTURE_HEIGHT;
    void clear();
    void setAll();
    // Widens the rows [top, bottom) to take in the columns [left, right) (clamped to the picture).
    void add(int64_t left, int64_t top, int64_t right, int64_t bottom);
};

// One frame's calls with the pen each was drawn with (the frame renderer keeps them); texts are kept
// in a fixed store. A frame with more calls or text than fits is marked full, and then compares as
// wholly changed.
class PaintRecord {
public:
    enum class Kind : uint8_t { Rect, Fill, Ellipse, Text };
    // The first SHAPE_BYTES bytes (kind to h) are compared as they are.
    struct Call {
        Kind kind;
        Rgb colour;
        int32_t x, y, w, h;
        uint32_t textLength;
        uint32_t textStart; // for a call other than a text, the length of the texts before it
    };
    static constexpr size_t SHAPE_BYTES = offsetof(Call, textLength) + sizeof(uint32_t);
    static constexpr int MAX_CALLS = 1024;
    static constexpr int MAX_TEXT = 8192;

    static_assert(sizeof(Rgb) == 3 && offsetof(Call, x) == 4 && SHAPE_BYTES == 24);

    // Empty again, ready for a frame; a record never filled (or full) compares as wholly changed.
    void start();
    // Each keeps the call, or (no room left) marks the record not whole; true when it was kept.
    bool add(Kind kind, Rgb colour, int x, int y, int w, int h)
    {
        if (count_ == MAX_CALLS) {
            whole_ = false;
            return false;
        }
        // textStart: where the texts kept so far end (a text's own start), so that every call tells it.
        calls_[count_++] = {kind, colour, x, y, w, h, 0, textUsed_};
        return true;
    }
    bool addText(Rgb colour, int x, int y, int w, int h, std::string_view text)
    {
        const size_t size = text.size();
        if (count_ == MAX_CALLS || size > MAX_TEXT - textUsed_) {
            whole_ = false;
            return false;
        }
        // Most texts are a few characters (a count, a mark): copied without a call.
        char* to = text_ + textUsed_;
        if (size <= 4)
            for (size_t i = 0; i < size; ++i)
                to[i] = text[i];
        else
            std::memcpy(to, text.data(), size);
        calls_[count_++] = {Kind::Text, colour, x, y, w, h, uint32_t(size), textUsed_};
        textUsed_ += uint32_t(size);
        return true;
    }

    // Whether every call of the frame was kept (the record did not run out of room).
    bool whole() const { return whole_; }
    int count() const { return count_; }
    const Call& call(int i) const { return calls_[i]; }
    std::string_view textOf(const Call& c) const { return {text_ + c.textStart, c.textLength}; }
    // Whether the two calls draw the same pixels, whatever their colours (kind, box and text).
    bool sameShape(const Call& a, const PaintRecord& other, const Call& b) const
    {
        // The box as two words, then the text's length; a short text byte by byte.
        uint64_t boxA[2], boxB[2];
        std::memcpy(boxA, &a.x, sizeof boxA);
        std::memcpy(boxB, &b.x, sizeof boxB);
        if (a.kind != b.kind || ((boxA[0] ^ boxB[0]) | (boxA[1] ^ boxB[1])) != 0 || a.textLength != b.textLength)
            return false;
        const char* textA = text_ + a.textStart;
        const char* textB = other.text_ + b.textStart;
        if (a.textLength > 8)
            return std::memcmp(textA, textB, a.textLength) == 0;
        for (uint32_t i = 0; i < a.textLength; ++i)
            if (textA[i] != textB[i])
                return false;
        return true;
    }
    // Whether the two records hold the same calls with the same colours and texts, in the same order.
    bool sameCalls(const PaintRecord& other) const
    {
        return count_ == other.count_ && textUsed_ == other.textUsed_ &&
               std::memcmp(calls_, other.calls_, sizeof(Call) * size_t(count_)) == 0 &&
               std::memcmp(text_, other.text_, textUsed_) == 0;
    }
    // How many calls from the first the two records hold alike, colours and texts included.
    int commonStart(const PaintRecord& other) const;
    // Becomes a copy of `other` (only the calls and text it holds are copied).
    void copyFrom(const PaintRecord& other);

    // Whether the two calls are alike, colour and text included.
    bool sameCall(const Call& a, const PaintRecord& other, const Call& b) const
    {
        return std::memcmp(&a, &b, SHAPE_BYTES) == 0 &&
               (a.textLength == 0 || std::memcmp(text_ + a.textStart, other.text_ + b.textStart, a.textLength) == 0);
    }

private:

    Call calls_[MAX_CALLS];
    char text_[MAX_TEXT];
    int count_ = 0;
    uint32_t textUsed_ = 0;
    bool whole_ = false;
};
