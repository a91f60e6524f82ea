// The same drawing through the Qt adapter and the software painter, and where their pictures differ.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "common/painter.h"
#include "common/picture.h"
#include "tools/qt_reference/qt_painter.h"
#include "render/software_painter.h"

// Why this Qt's line of the program's font is not the tables' ("" when it is): the tables were
// made with Debian 12's Qt 6.4, whose DejaVu Sans 13 px line is 16 pixels high; Qt 6.8 (Debian 13)
// gives 15 with the very same glyphs. The frames keep the tables' line; what depends on the line's
// height is compared only on a Qt that lays it out alike.
std::string qtLineDiffers();

// Passes every call on to two painters, in order.
class TeePainter : public Painter {
public:
    TeePainter(Painter& first, Painter& second) : first_(first), second_(second) {}
    void setPen(Rgb c) override { first_.setPen(c), second_.setPen(c); }
    void drawRect(int x, int y, int w, int h) override { first_.drawRect(x, y, w, h), second_.drawRect(x, y, w, h); }
    void fillRect(int x, int y, int w, int h, Rgb c) override { first_.fillRect(x, y, w, h, c), second_.fillRect(x, y, w, h, c); }
    void drawEllipse(int x, int y, int w, int h) override { first_.drawEllipse(x, y, w, h), second_.drawEllipse(x, y, w, h); }
    void drawText(int x, int y, int w, int h, std::string_view t) override { first_.drawText(x, y, w, h, t), second_.drawText(x, y, w, h, t); }

private:
    Painter& first_;
    Painter& second_;
};

// A frame-sized picture for each painter, both black to start with. The tests make thousands: the
// pictures of pairs gone are kept for the next (fresh large allocations, page faults and the
// sanitizers' bookkeeping were most of their time).
struct PicturePair {
    PicturePair();
    ~PicturePair();
    PicturePair(PicturePair&&) = default;
    PicturePair& operator=(PicturePair&&) = default;
    // Starts both pictures again from `background` (240 x 320, RGB32).
    void reset(const QImage& background);
    // Runs `draw(Painter&)` once, with each call going to both painters.
    template <class Draw> void draw(Draw&& draw)
    {
        QPainter qp(&qt);
        QtPainter qtPainter(qp);
        SoftwarePainter softwarePainter(*software);
        TeePainter both(qtPainter, softwarePainter);
        draw(static_cast<Painter&>(both));
    }
    // Empty when the pictures agree; otherwise how many pixels differ and the first of them.
    std::string difference() const;

    QImage qt;
    std::unique_ptr<Picture> software;
};
