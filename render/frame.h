// One repaint as the window does it: background to picture, then what is showing painted on it.
#pragma once

#include <memory>
#include <type_traits>

#include "common/painter.h"
#include "common/picture.h"
#include "render/background_restore.h"
#include "render/paint_record.h"

// What to paint on a frame: refers to any callable taking a Painter& for the length of one call,
// without copying or allocating it.
class PaintFunction {
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, PaintFunction>>>
    PaintFunction(F&& f)
        : object_(const_cast<void*>(static_cast<const void*>(&f))),
          call_([](void* object, Painter& painter) { (*static_cast<std::remove_reference_t<F>*>(object))(painter); })
    {
    }
    void operator()(Painter& painter) const { call_(object_, painter); }

private:
    void* object_;
    void (*call_)(void*, Painter&);
};

// Keeps the last frame and its calls: a new frame's calls are kept first, then one walk of the
// last frame's calls and the new one's sets back to the background the pixels the new frame does
// not draw again and notes where the two frames can differ; then the calls are drawn that are new,
// or touch what was set back or drawn (a screen at rest draws nothing). A frame of
// more calls than a record keeps, or after one that changed too much, is drawn over a whole
// background.
class FrameRenderer {
public:
    explicit FrameRenderer(const Picture& background);
    // Keeps `background` itself (not null), with no copy of it.
    explicit FrameRenderer(std::unique_ptr<Picture> background);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Makes the frame the background with `paint` drawn on it through the software painter.
    // Allocates nothing.
    void render(PaintFunction paint);
    const Picture& frame() const { return *frame_; }
    // Where the frame can differ from the one rendered before it (the first: from the background);
    // outside these spans their pixels are the same.
    const RowSpans& changed() const { return *changed_; }
    const Picture& background() const { return *background_; }

private:
    static void drawKept(void* context);
    // What restoring sets pixels back to.
    FrameBackground restoreSource() const { return {*background_, uniformBackground_, backgroundPixel_}; }

    std::unique_ptr<Picture> background_;
    std::unique_ptr<Picture> frame_;
    // The calls the frame holds now, and room for the next frame's.
    std::unique_ptr<PaintRecord> last_;
    std::unique_ptr<PaintRecord> next_;
    std::unique_ptr<RowSpans> changed_;
    // What the walk of the last and the new frame's calls left to draw.
    std::unique_ptr<struct FrameDamage> damage_;
    // A background of one colour (the black picture of a missing gamebg.png) is filled, not copied.
    bool uniformBackground_ = false;
    uint32_t backgroundPixel_ = 0;
    // Whether the last frame's calls differed from those before it too much to restore only what
    // they drew: the next is then drawn straight over a whole background, until one differs little.
    bool restless_ = false;
    // While a frame is drawn: its record and painter.
    PaintRecord* drawing_ = nullptr;
    class SoftwarePainter* painter_ = nullptr;
};
