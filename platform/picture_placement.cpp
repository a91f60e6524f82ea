// The picture's place and scale in the window, and painting one area of the window from it.
#include "platform/picture_placement.h"

#include <QRegion>
#include <algorithm>

#include "common/picture.h"

// Places the picture at a whole-number scale in the middle of the window, and repaints any area
// from that placement. A 500 x 700 window gives scale 2 and a 480 x 640 target at (10, 30).
WindowPicture pictureInWindow(QSize size)
{
    // A window smaller than the picture keeps scale 1, so the target starts at a negative offset
    // and the edges are cut off.
    const int s = std::max(1, std::min(size.width() / Picture::width, size.height() / Picture::height));
    const int w = Picture::width * s;
    const int h = Picture::height * s;
    return {s, QRect((size.width() - w) / 2, (size.height() - h) / 2, w, h)};
}

QRect widgetRectOf(const WindowPicture& p, const PictureRect& r)
{
    return QRect(p.target.left() + r.x * p.scale, p.target.top() + r.y * p.scale, r.width * p.scale,
                 r.height * p.scale);
}

void paintPictureArea(QPainter& painter, const QImage& picture, const WindowPicture& p, const QRect& area)
{
    const QRect inside = area & p.target;
    if (inside != area)
        for (const QRect& outside : QRegion(area).subtracted(QRegion(p.target)))
            painter.fillRect(outside, Qt::black);
    if (inside.isEmpty())
        return;
    // The picture pixels under the area, whole.
    const int s = p.scale;
    // QRect's right and bottom are inclusive, hence the + 1 below. With target left 10 and scale
    // 2, widget columns 15 to 20 give picture columns 2 to 5, drawn over 14 to 21.
    const int left = (inside.left() - p.target.left()) / s;
    const int top = (inside.top() - p.target.top()) / s;
    const int right = (inside.right() - p.target.left()) / s;
    const int bottom = (inside.bottom() - p.target.top()) / s;
    const PictureRect source{left, top, right - left + 1, bottom - top + 1};
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(widgetRectOf(p, source), picture, QRect(source.x, source.y, source.width, source.height));
}
