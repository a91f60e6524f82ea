// The straightforward painter adapter (a fresh pen and string per call, QPainter::drawText into
// the box), kept as the reference the optimised QtPainter must match pixel for pixel.
#pragma once

#include <QPainter>

#include "common/painter.h"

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

// The frame as the plain adapter draws it: the background copied into `picture` (of the
// background's size and format), then the showing screen painted through ReferencePainter.
void renderThroughReference(Shell& shell, const QImage& background, QImage& picture);
