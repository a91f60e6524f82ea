// The two frames' drawing calls kept side by side, and the pixels they tell to compare.
#include "desktop/view/frame_changes.h"

#include <utility>

FrameChanges::FrameChanges()
    : before_(std::make_unique<PaintRecord>()), now_(std::make_unique<PaintRecord>()),
      spans_(std::make_unique<RowSpans>())
{
}

PictureChanges FrameChanges::take(Picture& shown, const Picture& frame)
{
    spans_->clear();
    addDifferences(*before_, *now_, *spans_);
    std::swap(before_, now_);
    return takeChanges(shown, frame, *spans_);
}
