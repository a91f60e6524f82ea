// Frame rendering shared by the window, the replay driver and the benchmarks.
#include "platform/frame.h"

#include <QPainter>
#include <cstring>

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
}

void FrameRenderer::render(Shell& shell)
{
    // Same size and format: a plain copy of the pixels, no allocation.
    std::memcpy(frame_.bits(), background_.constBits(), size_t(frame_.sizeInBytes()));
    QPainter painter(&frame_);
    QtPainter adapter(painter);
    shell.paint(adapter);
}
