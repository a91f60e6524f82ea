// The plain painter adapter over QPainter: the reference the software painter, its tables and the benchmarks are measured against.
#pragma once

#include <QFont>
#include <QPainter>

#include "common/painter.h"

// The one font every screen text uses (DejaVu Sans at 13 pixels, no antialiasing), loaded once.
const QFont& pelmoraFont();

// Each call straight to QPainter, with the handset's geometry: outlines (as four strips) and fills
// of (x, y, w, h) cover exactly w x h pixels, ellipses stay inside their box, texts are left-aligned in their box
// (clipped to it only when the line does not fit, as QPainter does).
class QtPainter : public Painter {
public:
    explicit QtPainter(QPainter& painter);
    void setPen(Rgb colour) override;
    void drawRect(int x, int y, int w, int h) override;
    void fillRect(int x, int y, int w, int h, Rgb colour) override;
    void drawEllipse(int x, int y, int w, int h) override;
    void drawText(int x, int y, int w, int h, std::string_view utf8) override;

private:
    QPainter& painter_;
    Rgb pen_ = RGB_BLACK;
};
