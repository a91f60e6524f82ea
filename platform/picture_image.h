// Qt images over a Picture's pixels, without copying, for painting with QPainter and showing it.
#pragma once

#include <QImage>

#include "common/picture.h"

// An RGB32 image whose pixels are the picture's: what QPainter draws on it lands in the picture.
QImage imageOverPicture(Picture& picture);

// A read-only RGB32 image showing the picture's pixels as they are when it is drawn.
QImage imageOfPicture(const Picture& picture);
