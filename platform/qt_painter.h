// The painter adapter over QPainter with the handset's geometry and the program's fixed font.
#pragma once

#include <QFont>
#include <QPainter>

#include "common/painter.h"

// The one font every screen text uses (DejaVu Sans, no antialiasing), loaded once.
const QFont& pelmoraFont();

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
