// The changed rectangles of each new frame, compared only where its drawing calls differ from the last frame's.
#pragma once

#include <memory>

#include "common/picture.h"
#include "desktop/view/picture_changes.h"
#include "render/paint_record.h"

class FrameChanges {
public:
    FrameChanges();

    // Where the next frame's drawing calls are to be kept (FrameRenderer::render).
    PaintRecord* nextRecord() { return now_.get(); }

    // Once that frame is drawn: what differs between it and `shown`, which must equal the frame
    // drawn before it (any picture before the first); `shown` then equals `frame`. The first
    // frame, and one with more calls than a record keeps, is compared whole. Allocates nothing.
    PictureChanges take(Picture& shown, const Picture& frame);

private:
    std::unique_ptr<PaintRecord> before_;
    std::unique_ptr<PaintRecord> now_;
    std::unique_ptr<RowSpans> spans_;
};
