// Frame rendering shared by the window, the replay driver, the browser and the benchmarks.
#include "render/frame.h"

#include <algorithm>
#include <utility>

#include "render/background_restore.h"
#include "render/deferring_painter.h"
#include "render/software_painter.h"

namespace {

// Draws the kept calls in order, each with its pen (the painter starts with a black one).
void drawCalls(const PaintRecord& record, SoftwarePainter& painter)
{
    Rgb pen = RGB_BLACK;
    for (int i = 0, count = record.count(); i < count; ++i) {
        const PaintRecord::Call& c = record.call(i);
        if (c.kind == PaintRecord::Kind::Fill) {
            painter.fillRect(c.x, c.y, c.w, c.h, c.colour);
            continue;
        }
        if (!(c.colour == pen)) {
            pen = c.colour;
            painter.setPen(pen);
        }
        switch (c.kind) {
        case PaintRecord::Kind::Rect:
            painter.drawRect(c.x, c.y, c.w, c.h);
            break;
        case PaintRecord::Kind::Ellipse:
            painter.drawEllipse(c.x, c.y, c.w, c.h);
            break;
        case PaintRecord::Kind::Text:
            painter.drawText(c.x, c.y, c.w, c.h, record.textOf(c));
            break;
        case PaintRecord::Kind::Fill:
            break;
        }
    }
}

} // namespace

FrameRenderer::FrameRenderer(const Picture& background)
    : background_(std::make_unique<Picture>(background)), frame_(std::make_unique<Picture>(background)),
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
    restoreWholeBackground(*self.frame_, {*self.background_, self.uniformBackground_, self.backgroundPixel_});
    drawCalls(*self.drawing_, *self.painter_);
}

void FrameRenderer::render(PaintFunction paint, PaintRecord* record)
{
    PaintRecord& now = record ? *record : *next_;
    SoftwarePainter painter(*frame_, true);
    const FrameBackground background{*background_, uniformBackground_, backgroundPixel_};
    if (restless_) {
        // Frames that keep changing (the banner's circles): drawn straight over a whole background,
        // the calls kept only to see whether the screen has come to rest.
        restoreWholeBackground(*frame_, background);
        painter.keepCallsIn(&now);
        paint(painter);
        painter.keepCallsIn(nullptr);
        restless_ = !last_->sameCalls(now);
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
            drawCalls(now, painter);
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
