// Painting one area of the window from the picture, scaled and letterboxed.
#include "platform/picture_paint.h"

#include <QRegion>

QRect widgetRectOf(const PicturePlacement& p, const PictureRect& r)
{
    const WindowRect w = windowRectOf(p, r);
    return QRect(w.x, w.y, w.width, w.height);
}

void paintPictureArea(QPainter& painter, const QImage& picture, const PicturePlacement& p, const QRect& area)
{
    const QRect target(p.x, p.y, p.width(), p.height());
    const QRect inside = area & target;
    if (inside != area)
        for (const QRect& outside : QRegion(area).subtracted(QRegion(target)))
            painter.fillRect(outside, Qt::black);
    if (inside.isEmpty())
        return;
    // The picture pixels under the area, whole.
    const PictureRect source = pictureRectUnder(p, {inside.x(), inside.y(), inside.width(), inside.height()});
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(widgetRectOf(p, source), picture, QRect(source.x, source.y, source.width, source.height));
}
