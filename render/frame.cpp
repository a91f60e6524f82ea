// Frame rendering shared by the window, the replay driver, the browser and the benchmarks.
#include "render/frame.h"

#include <algorithm>
#include <cstring>

#include "render/software_painter.h"

FrameRenderer::FrameRenderer(const Picture& background)
    : background_(std::make_unique<Picture>(background)), frame_(std::make_unique<Picture>(background))
{
    backgroundPixel_ = background_->pixels[0];
    uniformBackground_ = std::all_of(std::begin(background_->pixels), std::end(background_->pixels),
                                     [this](uint32_t p) { return p == backgroundPixel_; });
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::render(PaintFunction paint)
{
    if (uniformBackground_)
        std::fill(std::begin(frame_->pixels), std::end(frame_->pixels), backgroundPixel_);
    else
        std::memcpy(frame_->pixels, background_->pixels, sizeof frame_->pixels);
    SoftwarePainter painter(*frame_);
    paint(painter);
}
