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
    void clear();
    void setAll();
    // Widens the rows [top, bottom) to take in the columns [left, right) (clamped to the picture).
    void add(int64_t left, int64_t top, int64_t right, int64_t bottom);
};

// One frame's calls with the pen each was drawn with; texts are kept in a fixed store. A frame
// with more calls or text than fits is marked full, and then compares as wholly changed.
class PaintRecord {
public:
    enum class Kind : uint8_t { Rect, Fill, Ellipse, Text };
    // The first SHAPE_BYTES bytes (kind to h) are compared as they are.
    struct Call {
        Kind kind;
        Rgb colour;
        int32_t x, y, w, h;
        uint32_t textLength;
        uint32_t textStart;
    };
    static constexpr size_t SHAPE_BYTES = offsetof(Call, textLength) + sizeof(uint32_t);
    static constexpr int MAX_CALLS = 1024;
    static constexpr int MAX_TEXT = 8192;

    static_assert(sizeof(Rgb) == 3 && offsetof(Call, x) == 4 && SHAPE_BYTES == 24);

    // Empty again, ready for a frame; a record never filled (or full) compares as wholly changed.
    void start();
    void add(Kind kind, Rgb colour, int x, int y, int w, int h)
    {
        if (count_ < MAX_CALLS)
            calls_[count_++] = {kind, colour, x, y, w, h, 0, 0};
        else
            whole_ = false;
    }
    void addText(Rgb colour, int x, int y, int w, int h, std::string_view text);

    // Marks in `spans` every pixel where a frame drawn by `now` may differ from one drawn by
    // `before` over the same background (all of them when either was not kept whole).
    friend void addDifferences(const PaintRecord& before, const PaintRecord& now, RowSpans& spans);

private:
    bool sameCall(const Call& a, const PaintRecord& other, const Call& b) const
    {
        return std::memcmp(&a, &b, SHAPE_BYTES) == 0 &&
               (a.textLength == 0 || std::memcmp(text_ + a.textStart, other.text_ + b.textStart, a.textLength) == 0);
    }

    Call calls_[MAX_CALLS];
    char text_[MAX_TEXT];
    int count_ = 0;
    uint32_t textUsed_ = 0;
    bool whole_ = false;
};

// A painter that passes every call on and keeps it in a record.
class RecordingPainter : public Painter {
public:
    RecordingPainter(Painter& out, PaintRecord& record) : out_(out), record_(record) { record_.start(); }

    void setPen(Rgb colour) override
    {
        pen_ = colour;
        out_.setPen(colour);
    }
    void drawRect(int x, int y, int w, int h) override
    {
        record_.add(PaintRecord::Kind::Rect, pen_, x, y, w, h);
        out_.drawRect(x, y, w, h);
    }
    void fillRect(int x, int y, int w, int h, Rgb colour) override
    {
        record_.add(PaintRecord::Kind::Fill, colour, x, y, w, h);
        out_.fillRect(x, y, w, h, colour);
    }
    void drawEllipse(int x, int y, int w, int h) override
    {
        record_.add(PaintRecord::Kind::Ellipse, pen_, x, y, w, h);
        out_.drawEllipse(x, y, w, h);
    }
    void drawText(int x, int y, int w, int h, std::string_view utf8) override
    {
        record_.addText(pen_, x, y, w, h, utf8);
        out_.drawText(x, y, w, h, utf8);
    }

private:
    Painter& out_;
    PaintRecord& record_;
    Rgb pen_ = RGB_BLACK;
};
