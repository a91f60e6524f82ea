// Frame rendering shared by the window, the replay driver, the browser and the benchmarks.
#include "render/frame.h"

#include <algorithm>
#include <utility>

#include "render/deferring_painter.h"
#include "render/software_painter.h"

FrameRenderer::FrameRenderer(const Picture& background) : FrameRenderer(std::make_unique<Picture>(background)) {}

FrameRenderer::FrameRenderer(std::unique_ptr<Picture> background)
    : background_(std::move(background)), frame_(std::make_unique<Picture>(*background_)),
      last_(std::make_unique<PaintRecord>()), next_(std::make_unique<PaintRecord>())
{
    backgroundPixel_ = background_->pixels[0];
    uniformBackground_ = std::all_of(std::begin(background_->pixels), std::end(background_->pixels),
                                     [this](uint32_t p) { return p == backgroundPixel_; });
    // The frame is the background with no call drawn on it.
    last_->start();
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::drawKept(void* context)
{
    auto& self = *static_cast<FrameRenderer*>(context);
    restoreWholeBackground(*self.frame_, self.restoreSource());
    self.painter_->drawCalls(*self.drawing_);
}

void FrameRenderer::render(PaintFunction paint, PaintRecord* record)
{
    PaintRecord& now = record ? *record : *next_;
    SoftwarePainter painter(*frame_, true);
    const FrameBackground background = restoreSource();
    if (restless_) {
        // After a frame that changed too much (another screen): drawn straight over a whole
        // background, the calls kept to see whether the next frame may restore only its changes.
        restoreWholeBackground(*frame_, background);
        painter.keepCallsIn(&now);
        paint(painter);
        painter.keepCallsIn(nullptr);
        restless_ = !fewCallsDiffer(*last_, now);
    } else {
        now.start();
        drawing_ = &now;
        painter_ = &painter;
        DeferringPainter deferring(now, painter, &FrameRenderer::drawKept, this);
        paint(deferring);
        if (!deferring.passedOn()) {
            if (!restoreWhereNotRedrawn(*frame_, background, *last_, now)) {
                restoreWholeBackground(*frame_, background);
                restless_ = true;
            }
            painter.drawCalls(now);
        }
    }
    painter.finish();
    drawing_ = nullptr;
    painter_ = nullptr;
    if (record)
        last_->copyFrom(*record);
    else
        std::swap(last_, next_);
}
