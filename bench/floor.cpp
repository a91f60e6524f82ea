// The plain-copy floor and the window's copy of the finished frame, on a window-sized surface.
#include "bench/floor.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "common/screen.h"
#include "platform/picture_image.h"

namespace {
double measuredFloor = 0.0;
}

double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

QImage makeWindowSurface()
{
    QImage surface(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
    surface.fill(Qt::black);
    return surface;
}

namespace {
constexpr std::size_t PAGE = 4096;
constexpr std::size_t SURFACE_BYTES = std::size_t(PICTURE_WIDTH) * PICTURE_HEIGHT * 4;
// Each surface in pages of its own, then moved 512 bytes further than the one before.
constexpr std::size_t SURFACE_STRIDE = (SURFACE_BYTES + PAGE - 1) / PAGE * PAGE + PAGE;
}

WindowSurfaces::WindowSurfaces()
    : memory_(static_cast<unsigned char*>(std::aligned_alloc(PAGE, SURFACE_STRIDE * (COUNT + 1))))
{
    for (int i = 0; i < COUNT; ++i) {
        images_[i] = QImage(memory_ + i * SURFACE_STRIDE + i * 512, PICTURE_WIDTH, PICTURE_HEIGHT, PICTURE_WIDTH * 4,
                            QImage::Format_RGB32);
        images_[i].fill(Qt::black);
    }
}

WindowSurfaces::~WindowSurfaces()
{
    for (QImage& image : images_)
        image = QImage();
    std::free(memory_);
}

void copyPictureToSurface(const QImage& picture, QImage& surface)
{
    const QPixmap pixmap = QPixmap::fromImage(picture);
    QPainter painter(&surface);
    painter.drawPixmap(0, 0, pixmap);
}

void showFrameOnSurface(const QImage& frame, QImage& surface)
{
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT), frame);
}

void showFrameOnSurface(const Picture& frame, QImage& surface)
{
    // One view per picture, made once, as the window keeps one over its frame.
    static const Picture* viewed = nullptr;
    static QImage view;
    if (viewed != &frame) {
        view = imageOfPicture(frame);
        viewed = &frame;
    }
    showFrameOnSurface(view, surface);
}

double calibrateFloorSeconds()
{
    QImage picture(PICTURE_WIDTH, PICTURE_HEIGHT, QImage::Format_RGB32);
    picture.fill(QColor(20, 40, 60));
    WindowSurfaces surfaces;
    constexpr int batch = 2000;
    std::vector<double> perCopy;
    for (int round = 0; round < 15; ++round) {
        const double start = threadCpuSeconds();
        for (int i = 0; i < batch; ++i)
            copyPictureToSurface(picture, surfaces.next());
        perCopy.push_back((threadCpuSeconds() - start) / batch);
    }
    std::sort(perCopy.begin(), perCopy.end());
    measuredFloor = perCopy[perCopy.size() / 2];
    return measuredFloor;
}

double floorSeconds()
{
    return measuredFloor;
}
