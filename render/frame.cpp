// Frame rendering shared by the window, the replay driver, the browser and the benchmarks.
#include "render/frame.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "render/deferring_painter.h"
#include "render/frame_change.h"
#include "render/software_painter.h"

FrameRenderer::FrameRenderer(const Picture& background) : FrameRenderer(std::make_unique<Picture>(background)) {}

FrameRenderer::FrameRenderer(std::unique_ptr<Picture> background)
    : background_(std::move(background)), frame_(std::make_unique<Picture>(*background_)),
      last_(std::make_unique<PaintRecord>()), next_(std::make_unique<PaintRecord>()),
      changed_(std::make_unique<RowSpans>()), damage_(std::make_unique<FrameDamage>())
{
    backgroundPixel_ = background_->pixels[0];
    // One colour when the first row is, and every row is the first (the library's compare).
    const uint32_t* first = background_->row(0);
    uniformBackground_ = std::all_of(first, first + Picture::width, [this](uint32_t p) { return p == backgroundPixel_; });
    for (int y = 1; uniformBackground_ && y < Picture::height; ++y)
        uniformBackground_ = std::memcmp(background_->row(y), first, Picture::width * sizeof(uint32_t)) == 0;
    // The frame is the background with no call drawn on it.
    last_->start();
    changed_->setAll();
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::drawKept(void* context)
{
    auto& self = *static_cast<FrameRenderer*>(context);
    restoreWholeBackground(*self.frame_, self.restoreSource());
    self.painter_->drawCalls(*self.drawing_);
}

void FrameRenderer::render(PaintFunction paint)
{
    PaintRecord& now = *next_;
    SoftwarePainter painter(*frame_, true);
    const FrameBackground background = restoreSource();
    now.start();
    drawing_ = &now;
    painter_ = &painter;
    DeferringPainter deferring(now, painter, &FrameRenderer::drawKept, this);
    paint(deferring);
    changed_->clear();
    if (deferring.passedOn()) {
        // Drawn over a whole background as the calls came, past what a record keeps.
        changed_->setAll();
    } else if (restless_) {
        // After a frame that changed too much (another screen): drawn over a whole background,
        // until a frame differs little from the one before it again.
        restless_ = !walkFrameChange(*last_, now, *changed_);
        restoreWholeBackground(*frame_, background);
        painter.drawCalls(now);
    } else {
        if (walkFrameChange(*last_, now, *changed_, frame_.get(), &background, damage_.get())) {
            painter.drawCalls(now, damage_->worthDrawingInPart() ? damage_.get() : nullptr);
        } else {
            restoreWholeBackground(*frame_, background);
            restless_ = true;
            painter.drawCalls(now);
        }
    }
    painter.finish();
    drawing_ = nullptr;
    painter_ = nullptr;
    std::swap(last_, next_);
}
