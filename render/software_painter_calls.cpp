// Software painter: a frame's kept calls drawn in order, the common cells and counts without the general entry points.
#include <algorithm>

#include "render/font.h"
#include "render/frame_change.h"
#include "render/pixel_fills.h"
#include "render/software_painter.h"

bool SoftwarePainter::redrawInsideDamage(const PaintRecord::Call& c, const CallReach& reach, const FrameDamage& damage)
{
    const auto fillPart = [&](const CallReach& part) {
        fillRect(part.left, part.top, part.right - part.left, part.bottom - part.top, c.colour);
    };
    // A fill under others (a board's ground) is drawn again only inside the boxes it touches, so
    // the calls over the rest of it need nothing; an outline (a board's frame) the same, side by side.
    if (c.kind == PaintRecord::Kind::Fill)
        return damage.forEachOverlap(reach, fillPart);
    if (c.kind != PaintRecord::Kind::Rect)
        return false;
    const int64_t x = c.x, y = c.y, right = x + c.w, bottom = y + c.h;
    const auto clamped = [](int64_t left, int64_t top, int64_t right, int64_t bottom) {
        return CallReach{int(std::clamp<int64_t>(left, 0, Picture::width)), int(std::clamp<int64_t>(top, 0, Picture::height)),
                         int(std::clamp<int64_t>(right, 0, Picture::width)),
                         int(std::clamp<int64_t>(bottom, 0, Picture::height))};
    };
    const CallReach sides[4] = {clamped(x, y, right, y + 1), clamped(x, bottom - 1, right, bottom),
                                clamped(x, y + 1, x + 1, bottom - 1), clamped(right - 1, y + 1, right, bottom - 1)};
    for (const CallReach& side : sides)
        if (!side.empty() && !damage.forEachOverlap(side, fillPart))
            return false; // cannot happen after the first: the boxes are listed or not
    return true;
}

void SoftwarePainter::drawCalls(const PaintRecord& record, FrameDamage* damage)
{
    // The pen of the kept calls, which each call names (the painter starts with a black one).
    Rgb pen = penColour_;
    const RunReach& glyphs = fontTables().reach;
    // Held here, not read back through `damage` after every pixel written.
    const bool* fresh = damage ? damage->fresh : nullptr;
    const bool nothingToDraw = damage && damage->count == 0; // every repeated call is right as it stands
    CallReach bounds = damage ? damage->bounds : CallReach{0, 0, 0, 0};
    // Rows any call's pixels can reach beyond its box: a text's glyphs, above and below.
    const int64_t rowsAbove = std::max<int64_t>(0, -glyphs.firstRow), rowsBelow = glyphs.lastRow + 1;
    for (int i = 0, count = record.count(); i < count; ++i) {
        const PaintRecord::Call& c = record.call(i);
        if (fresh && !fresh[i]) {
            if (nothingToDraw)
                continue;
            // Most calls lie far from every box: their rows tell first, then their reach unclamped.
            const int64_t y = c.y;
            if (y - rowsAbove >= bounds.bottom || (y + c.h <= bounds.top && y + rowsBelow <= bounds.top))
                continue;
            const WideReach wide = wideReachOf(c, glyphs);
            if (wide.left >= bounds.right || wide.right <= bounds.left || wide.top >= bounds.bottom || wide.bottom <= bounds.top)
                continue;
            // Repeated: right as it stands unless something under or over it is drawn or set back.
            const CallReach reach = reachOf(c);
            bool inside;
            if (!damage->touches(reach, inside))
                continue;
            if (!inside && redrawInsideDamage(c, reach, *damage))
                continue;
            if (!inside) {
                damage->add(reach);
                bounds = damage->bounds;
            }
        }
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
