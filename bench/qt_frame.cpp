// Qt adapter frames for the benchmarks: background fill or copy, then the screen's paint through QtPainter.
#include "bench/qt_frame.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/picture_image.h"
#include "tools/qt_reference/qt_painter.h"

// Produces the Qt side of a pixel comparison. The constructor lays canvas_ over the heap-held
// picture and tests once whether the background is a single colour. Later renders rely on that
// answer, so the background must not change during the object's life.
QtFrame::QtFrame(Scene& scene) : scene_(scene), picture_(std::make_unique<Picture>())
{
    canvas_ = imageOverPicture(*picture_);
    const Picture& background = scene.renderer.background();
    uniform_ = std::all_of(std::begin(background.pixels), std::end(background.pixels),
                           [&background](uint32_t p) { return p == background.pixels[0]; });
}

void QtFrame::render()
{
    const Picture& background = scene_.renderer.background();
    if (uniform_)
        std::fill(std::begin(picture_->pixels), std::end(picture_->pixels), background.pixels[0]);
    else
        std::memcpy(picture_->pixels, background.pixels, sizeof picture_->pixels);
    // Every pixel was replaced above, so nothing of the previous frame shows through what the
    // screen leaves unpainted.
    QPainter painter(&canvas_);
    QtPainter adapter(painter);
    scene_.shell->paint(adapter);
}

QImage QtFrame::shown() const
{
    return imageOfPicture(*picture_);
}
