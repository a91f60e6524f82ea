// Picture pairs: the Qt adapter's frame and the software painter's picture, compared pixel for pixel.
#include "painter_pair.h"

#include "render/font.h"

#include <QStaticText>
#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// The pictures of pairs gone, for the next pairs.
struct Spares {
    std::vector<QImage> images;
    std::vector<std::unique_ptr<Picture>> pictures;
};

Spares& spares()
{
    static Spares s;
    return s;
}

const Picture& blackPicture()
{
    static const auto black = [] {
        auto p = std::make_unique<Picture>();
        std::fill(std::begin(p->pixels), std::end(p->pixels), pixelOf(RGB_BLACK));
        return p;
    }();
    return *black;
}

} // namespace

PicturePair::PicturePair()
{
    Spares& s = spares();
    if (!s.images.empty()) {
        qt = std::move(s.images.back());
        s.images.pop_back();
    } else {
        qt = QImage(Picture::width, Picture::height, QImage::Format_RGB32);
    }
    if (!s.pictures.empty()) {
        software = std::move(s.pictures.back());
        s.pictures.pop_back();
    } else {
        software = std::make_unique<Picture>();
    }
    qt.fill(Qt::black);
    std::memcpy(software->pixels, blackPicture().pixels, sizeof software->pixels);
}

PicturePair::~PicturePair()
{
    Spares& s = spares();
    if (software)
        s.pictures.push_back(std::move(software));
    if (!qt.isNull() && qt.size() == QSize(Picture::width, Picture::height) && qt.format() == QImage::Format_RGB32)
        s.images.push_back(std::move(qt));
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

std::string qtLineDiffers()
{
    QStaticText t(QStringLiteral("Ag"));
    t.setTextFormat(Qt::PlainText);
    t.prepare(QTransform(), pelmoraFont());
    const double qt = t.size().height();
    if (qt == double(lineHeight()))
        return {};
    return "this Qt (" + std::string(qVersion()) + ") lays a line of the font out " + std::to_string(int(qt)) +
           " pixels high, the tables " + std::to_string(lineHeight()) + ": the line's height is compared on Qt 6.4";
}
