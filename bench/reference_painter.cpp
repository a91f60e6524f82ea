// Reference adapter: outlines of (x, y, w, h) cover exactly w x h pixels, texts left-aligned in the box.
#include "bench/reference_painter.h"

#include <cstring>

#include "shell/shell.h"

#include "platform/qt_painter.h"

// Turns the shell's drawing calls into plain QPainter calls, rebuilding pen and string each time.
// The constructor sets the state that later calls build on: no antialiasing, an empty brush so
// that outlines stay hollow, and a black pen. The QPainter is borrowed and must outlive the
// adapter.
ReferencePainter::ReferencePainter(QPainter& painter) : painter_(painter)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setFont(pelmoraFont());
    painter_.setBrush(Qt::NoBrush);
    setPen(RGB_BLACK);
}

void ReferencePainter::setPen(Rgb c)
{
    pen_ = c;
    QPen pen(QColor(c.r, c.g, c.b));
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
    pen.setWidth(0);
    pen.setStyle(Qt::SolidLine);
    painter_.setPen(pen);
}

void ReferencePainter::drawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    // One less than 1 would give QPainter a zero side, so a line is filled in the pen colour
    // instead.
    if (w == 1 || h == 1) {
        painter_.fillRect(x, y, w, h, QColor(pen_.r, pen_.g, pen_.b));
        return;
    }
    // QPainter's outline reaches one pixel past the given size: 10 x 5 is passed as 9 x 4.
    painter_.drawRect(x, y, w - 1, h - 1);
}

void ReferencePainter::fillRect(int x, int y, int w, int h, Rgb c)
{
    if (w <= 0 || h <= 0)
        return;
    painter_.fillRect(x, y, w, h, QColor(c.r, c.g, c.b));
}

void ReferencePainter::drawEllipse(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    if (w == 1 || h == 1) {
        painter_.fillRect(x, y, w, h, QColor(pen_.r, pen_.g, pen_.b));
        return;
    }
    painter_.drawEllipse(x, y, w - 1, h - 1);
}

void ReferencePainter::drawText(int x, int y, int w, int h, std::string_view utf8)
{
    if (w <= 0 || h <= 0)
        return;
    painter_.drawText(QRect(x, y, w, h), Qt::AlignLeft, QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

void renderThroughReference(Shell& shell, const Picture& background, QImage& picture)
{
    // Copied by row, since each side finds its own row starts.
    for (int y = 0; y < Picture::height; ++y)
        std::memcpy(picture.scanLine(y), background.row(y), Picture::width * sizeof(uint32_t));
    QPainter painter(&picture);
    ReferencePainter adapter(painter);
    shell.paint(adapter);
}
