// The painter adapter over QPainter with the handset's geometry and the program's fixed font.
#pragma once

#include <QFont>
#include <QPainter>

#include <cstdint>
#include <vector>

#include "common/painter.h"

// One horizontal stretch of a text's or an ellipse's pixels, relative to the top-left corner of its box.
struct PixelRun {
    int16_t row;
    int16_t begin;
    int16_t end;
};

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
    // Solid fills written straight into the picture when the painter draws untransformed and
    // unclipped onto an RGB32 image (the frame); null otherwise, and QPainter fills instead.
    void fillSolid(int x, int y, int w, int h, Rgb colour);
    // Writes a text's or an ellipse's pixels in the pen colour at (x, y), only those inside `clip`.
    void drawRuns(const std::vector<PixelRun>& runs, int x, int y, const QRect& clip);
    // Gives the QPainter the current pen before it draws an outline or a text itself.
    void applyPen();

    QPainter& painter_;
    Rgb pen_ = RGB_BLACK;
    Rgb painterPen_ = RGB_BLACK;
    bool painterPenSet_ = false;
    uchar* pixels_ = nullptr;
    qsizetype bytesPerLine_ = 0;
    int width_ = 0;
    int height_ = 0;
};
