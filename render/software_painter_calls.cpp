// Software painter: a frame's kept calls drawn in order, the common cells and counts without the general entry points.
#include "render/pixel_fills.h"
#include "render/software_painter.h"

void SoftwarePainter::drawCalls(const PaintRecord& record)
{
    // The pen of the kept calls, which each call names (the painter starts with a black one).
    Rgb pen = penColour_;
    for (int i = 0, count = record.count(); i < count; ++i) {
        const PaintRecord::Call& c = record.call(i);
        if (c.kind == PaintRecord::Kind::Fill) {
            // A cell wholly inside with no box held or to hold: straight to its stores.
            if (!holding_ && !(joinFramedCells_ && heldInVain_ < GIVE_UP_HOLDING) && c.w >= 4 && c.w <= 16 &&
                c.h > 0 && c.x >= 0 && c.y >= 0 && c.x <= Picture::width - c.w && c.y <= Picture::height - c.h) {
                pixel_fills::fillNarrowRows(picture_.row(c.y) + c.x, c.h, c.w, pixelOf(c.colour));
                continue;
            }
            fillRect(c.x, c.y, c.w, c.h, c.colour);
            continue;
        }
        if (!(c.colour == pen)) {
            pen = c.colour;
            setPen(pen);
        }
        switch (c.kind) {
        case PaintRecord::Kind::Rect:
            drawRect(c.x, c.y, c.w, c.h);
            break;
        case PaintRecord::Kind::Ellipse:
            drawEllipse(c.x, c.y, c.w, c.h);
            break;
        case PaintRecord::Kind::Text:
            // A count or a mark: straight from the tables when nothing is held and it fits.
            if (!holding_ && c.w > 0 && c.h > 0 && c.textLength <= 2 &&
                drawShortText(c.x, c.y, c.w, c.h, record.textOf(c)))
                break;
            drawText(c.x, c.y, c.w, c.h, record.textOf(c));
            break;
        case PaintRecord::Kind::Fill:
            break;
        }
    }
}
