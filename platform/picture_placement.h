// Where the 240 x 320 picture goes in the window (the largest whole scale, centred) and painting part of it there.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include "platform/picture_changes.h"

struct WindowPicture {
    int scale = 1;
    QRect target; // the widget pixels the picture covers
};

WindowPicture pictureInWindow(QSize widgetSize);

// The widget pixels of a rectangle of picture pixels.
QRect widgetRectOf(const WindowPicture& placement, const PictureRect& rect);

// Paints `area` of the widget: the picture's pixels under it, scaled up without smoothing, and
// black around the picture. The picture pixels are drawn whole, so a little beyond `area` may be
// drawn too, always with what belongs there.
void paintPictureArea(QPainter& painter, const QImage& picture, const WindowPicture& placement, const QRect& area);
