// The straightforward painter adapter (a fresh pen and string per call, QPainter::drawText into
// the box), kept as the reference the optimised QtPainter must match pixel for pixel.
#pragma once

#include <QPainter>

#include "common/painter.h"
#include "common/picture.h"

class Shell;

class ReferencePainter : public Painter {
public:
    explicit ReferencePainter(QPainter& painter);
    void setPen(Rgb colour) override;
    void drawRect(int x, int y, int w, int h) override;
    void fillRect(int x, int y, int w, int h, Rgb colour) override;
    void drawEllipse(int x, int y, int w, int h) override;
    void drawText(int x, int y, int w, int h, std::string_view utf8) override;

private:
    QPainter& painter_;
    Rgb pen_ = RGB_BLACK;
};

// The frame as the plain adapter draws it: the background copied into `picture` (a 240 x 320
// RGB32 image), then the showing screen painted through ReferencePainter.
void renderThroughReference(Shell& shell, const Picture& background, QImage& picture);
