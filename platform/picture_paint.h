// Painting part of the window from the picture, at the placement desktop/view chose.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include "desktop/view/picture_placement.h"

// The widget pixels of a rectangle of picture pixels.
QRect widgetRectOf(const PicturePlacement& placement, const PictureRect& rect);

// Paints `area` of the widget: the picture's pixels under it, scaled up without smoothing, and
// black around the picture. The picture pixels are drawn whole, so a little beyond `area` may be
// drawn too, always with what belongs there.
void paintPictureArea(QPainter& painter, const QImage& picture, const PicturePlacement& placement, const QRect& area);
