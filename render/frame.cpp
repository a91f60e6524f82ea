// Frame rendering shared by the window, the replay driver, the browser and the benchmarks.
#include "render/frame.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "render/software_painter.h"

FrameRenderer::FrameRenderer(const Picture& background)
    : background_(std::make_unique<Picture>(background)), frame_(std::make_unique<Picture>(background))
{
    backgroundPixel_ = background_->pixels[0];
    uniformBackground_ = std::all_of(std::begin(background_->pixels), std::end(background_->pixels),
                                     [this](uint32_t p) { return p == backgroundPixel_; });
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::render(PaintFunction paint, PaintRecord* record)
{
    // The C library's wide fill is its vector loop; a plain loop here cost a pixel an instruction.
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    if (uniformBackground_)
        std::wmemset(reinterpret_cast<wchar_t*>(frame_->pixels), wchar_t(backgroundPixel_), std::size(frame_->pixels));
    else
        std::memcpy(frame_->pixels, background_->pixels, sizeof frame_->pixels);
    SoftwarePainter painter(*frame_, true);
    painter.keepCallsIn(record);
    paint(painter);
    painter.finish();
}
