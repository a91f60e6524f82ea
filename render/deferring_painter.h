// A painter that keeps a frame's calls before any is drawn, and draws them straight once it cannot keep them all.
#pragma once

#include <string_view>

#include "common/painter.h"
#include "render/paint_record.h"
#include "render/software_painter.h"

// Keeps every call in `record` (with the pen it is drawn with), so that the frame renderer can
// prepare the picture for the whole frame before drawing it. When the record runs out of room,
// `drawKept` is asked to draw what was kept (over a whole background), and from then on every
// call goes straight to `out`.
class DeferringPainter final : public Painter {
public:
    using DrawKept = void (*)(void* context);
    DeferringPainter(PaintRecord& record, SoftwarePainter& out, DrawKept drawKept, void* context)
        : record_(record), out_(out), drawKept_(drawKept), context_(context)
    {
    }
    // Whether the calls went straight to the painter (the record ran out of room).
    bool passedOn() const { return passedOn_; }

    void setPen(Rgb colour) override
    {
        pen_ = colour;
        if (passedOn_)
            out_.setPen(colour);
    }
    // Each call is kept while there is room; the straight path is a function of its own, so that
    // keeping saves no registers.
    void drawRect(int x, int y, int w, int h) override
    {
        if (!passedOn_ && record_.add(PaintRecord::Kind::Rect, pen_, x, y, w, h))
            return;
        drawRectStraight(x, y, w, h);
    }
    void fillRect(int x, int y, int w, int h, Rgb colour) override
    {
        if (!passedOn_ && record_.add(PaintRecord::Kind::Fill, colour, x, y, w, h))
            return;
        fillRectStraight(x, y, w, h, colour);
    }
    void drawEllipse(int x, int y, int w, int h) override
    {
        if (!passedOn_ && record_.add(PaintRecord::Kind::Ellipse, pen_, x, y, w, h))
            return;
        drawEllipseStraight(x, y, w, h);
    }
    void drawText(int x, int y, int w, int h, std::string_view utf8) override
    {
        if (!passedOn_ && record_.addText(pen_, x, y, w, h, utf8))
            return;
        drawTextStraight(x, y, w, h, utf8);
    }

private:
    // The call just refused is not in the record: it is drawn straight, after the kept ones.
    void passOn()
    {
        if (passedOn_)
            return;
        passedOn_ = true;
        drawKept_(context_);
        out_.setPen(pen_);
    }
    [[gnu::noinline]] void drawRectStraight(int x, int y, int w, int h)
    {
        passOn();
        out_.drawRect(x, y, w, h);
    }
    [[gnu::noinline]] void fillRectStraight(int x, int y, int w, int h, Rgb colour)
    {
        passOn();
        out_.fillRect(x, y, w, h, colour);
    }
    [[gnu::noinline]] void drawEllipseStraight(int x, int y, int w, int h)
    {
        passOn();
        out_.drawEllipse(x, y, w, h);
    }
    [[gnu::noinline]] void drawTextStraight(int x, int y, int w, int h, std::string_view utf8)
    {
        passOn();
        out_.drawText(x, y, w, h, utf8);
    }

    PaintRecord& record_;
    SoftwarePainter& out_;
    DrawKept drawKept_;
    void* context_;
    Rgb pen_ = RGB_BLACK;
    bool passedOn_ = false;
};
