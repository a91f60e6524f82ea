// Frame rendering shared by the window, the replay driver and the benchmarks: QtPainter over a
// QImage that wraps the frame's own pixels.
#include "platform/frame.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <cwchar>

#include "platform/picture_image.h"
#include "platform/qt_painter.h"

// Draws each frame into one reused pixel buffer. The constructor keeps the background and a frame
// of the same size, and wraps the frame's pixels in the canvas image. Each render first overwrites
// the whole frame with the background, so nothing of the previous frame remains, then lets the
// paint function draw through the canvas.
struct FrameRenderer::Canvas {
    QImage image;
};

FrameRenderer::FrameRenderer(const Picture& background)
    : background_(std::make_unique<Picture>(background)), frame_(std::make_unique<Picture>(background))
{
    // The image refers to the pixels of frame_ without owning them, so frame_ must exist first and
    // outlive it.
    canvas_ = std::make_unique<Canvas>(Canvas{imageOverPicture(*frame_)});
    const uint32_t* pixels = background_->pixels;
    backgroundPixel_ = pixels[0];
    uniformBackground_ = std::all_of(std::begin(background_->pixels), std::end(background_->pixels),
                                     [this](uint32_t p) { return p == backgroundPixel_; });
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::render(PaintFunction paint)
{
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    constexpr size_t count = sizeof frame_->pixels / sizeof(uint32_t);
    if (uniformBackground_)
        std::wmemset(reinterpret_cast<wchar_t*>(frame_->pixels), wchar_t(backgroundPixel_), count);
    else
        std::memcpy(frame_->pixels, background_->pixels, sizeof frame_->pixels);
    QPainter painter(&canvas_->image);
    QtPainter adapter(painter);
    paint(adapter);
}
