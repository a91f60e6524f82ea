// Frame rendering shared by the window, the replay driver and the benchmarks.
#include "platform/frame.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <cwchar>

#include "app/shell.h"
#include "platform/background.h"
#include "platform/qt_painter.h"

FrameRenderer::FrameRenderer(QImage background)
    : background_(std::move(background))
{
    if (background_.size() != QSize(PICTURE_WIDTH, PICTURE_HEIGHT) || background_.format() != QImage::Format_RGB32)
        background_ = composeBackground(background_);
    frame_ = QImage(background_.size(), QImage::Format_RGB32);
    frame_.fill(Qt::black);
    const auto* pixels = reinterpret_cast<const uint32_t*>(background_.constBits());
    const size_t count = size_t(background_.sizeInBytes()) / sizeof(uint32_t);
    backgroundPixel_ = count ? pixels[0] : 0;
    uniformBackground_ = count && std::all_of(pixels, pixels + count, [this](uint32_t p) { return p == backgroundPixel_; });
}

void FrameRenderer::render(Shell& shell)
{
    // Same size and format: a plain copy of the pixels (or a fill with the one colour), no allocation.
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    if (uniformBackground_)
        std::wmemset(reinterpret_cast<wchar_t*>(frame_.bits()), wchar_t(backgroundPixel_),
                     size_t(frame_.sizeInBytes()) / sizeof(uint32_t));
    else
        std::memcpy(frame_.bits(), background_.constBits(), size_t(frame_.sizeInBytes()));
    QPainter painter(&frame_);
    QtPainter adapter(painter);
    shell.paint(adapter);
}
