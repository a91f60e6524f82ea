// Picture pairs: the Qt adapter's frame and the software painter's picture, compared pixel for pixel.
#include "painter_pair.h"

#include <cstdio>
#include <cstring>

PicturePair::PicturePair() : qt(Picture::width, Picture::height, QImage::Format_RGB32), software(std::make_unique<Picture>())
{
    qt.fill(Qt::black);
    std::fill(std::begin(software->pixels), std::end(software->pixels), pixelOf(RGB_BLACK));
}

void PicturePair::reset(const QImage& background)
{
    const QImage rgb = background.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < Picture::height; ++y) {
        std::memcpy(qt.scanLine(y), rgb.constScanLine(y), Picture::width * sizeof(uint32_t));
        std::memcpy(software->row(y), rgb.constScanLine(y), Picture::width * sizeof(uint32_t));
    }
}

std::string PicturePair::difference() const
{
    int count = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < Picture::height; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(qt.constScanLine(y));
        if (std::memcmp(line, software->row(y), Picture::width * sizeof(uint32_t)) == 0)
            continue;
        for (int x = 0; x < Picture::width; ++x)
            if (line[x] != software->at(x, y)) {
                if (count++ == 0)
                    firstX = x, firstY = y;
            }
    }
    if (count == 0)
        return {};
    char text[160];
    std::snprintf(text, sizeof text, "%d pixels differ, the first at %d,%d: Qt %08x, software %08x", count, firstX,
                  firstY, qt.pixel(firstX, firstY), software->at(firstX, firstY));
    return text;
}
