// A painter that records every call, for tests and invariant checks.
#pragma once

#include <string>
#include <vector>

#include "common/painter.h"

struct PaintOp {
    enum Kind { SetPen, Rect, Fill, Ellipse, Text } kind;
    int x = 0, y = 0, w = 0, h = 0;
    Rgb colour;  // pen for outlines and text, brush for fills, new pen for SetPen
    std::string text;
};

class RecordingPainter : public Painter {
public:
    std::vector<PaintOp> ops;
    Rgb pen = RGB_BLACK;

    void setPen(Rgb c) override
    {
        pen = c;
        ops.push_back({PaintOp::SetPen, 0, 0, 0, 0, c, {}});
    }
    void drawRect(int x, int y, int w, int h) override { ops.push_back({PaintOp::Rect, x, y, w, h, pen, {}}); }
    void fillRect(int x, int y, int w, int h, Rgb c) override { ops.push_back({PaintOp::Fill, x, y, w, h, c, {}}); }
    void drawEllipse(int x, int y, int w, int h) override { ops.push_back({PaintOp::Ellipse, x, y, w, h, pen, {}}); }
    void drawText(int x, int y, int w, int h, std::string_view t) override
    {
        ops.push_back({PaintOp::Text, x, y, w, h, pen, std::string(t)});
    }

    std::vector<PaintOp> of(PaintOp::Kind k) const
    {
        std::vector<PaintOp> r;
        for (const auto& op : ops)
            if (op.kind == k)
                r.push_back(op);
        return r;
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> r;
        for (const auto& op : ops)
            if (op.kind == PaintOp::Text)
                r.push_back(op.text);
        return r;
    }
    bool hasText(std::string_view t) const
    {
        for (const auto& op : ops)
            if (op.kind == PaintOp::Text && op.text == t)
                return true;
        return false;
    }
};
