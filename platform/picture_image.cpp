// Picture views as QImage: the same 240 x 320 RGB32 rows, 960 bytes apart.
#include "platform/picture_image.h"

QImage imageOverPicture(Picture& picture)
{
    return QImage(reinterpret_cast<uchar*>(picture.pixels), Picture::width, Picture::height,
                  Picture::width * sizeof(uint32_t), QImage::Format_RGB32);
}

QImage imageOfPicture(const Picture& picture)
{
    return QImage(reinterpret_cast<const uchar*>(picture.pixels), Picture::width, Picture::height,
                  Picture::width * sizeof(uint32_t), QImage::Format_RGB32);
}
