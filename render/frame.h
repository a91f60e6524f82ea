// One repaint as the window does it: background to picture, then what is showing painted on it.
#pragma once

#include <memory>
#include <type_traits>

#include "common/painter.h"
#include "common/picture.h"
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

class FrameRenderer {
public:
    explicit FrameRenderer(const Picture& background);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Copies the background into the frame and lets `paint` draw on it through the software
    // painter, which keeps its calls in `record` when one is given; allocates nothing.
    void render(PaintFunction paint, PaintRecord* record = nullptr);
    const Picture& frame() const { return *frame_; }
    const Picture& background() const { return *background_; }

private:
    std::unique_ptr<Picture> background_;
    std::unique_ptr<Picture> frame_;
    // A background of one colour (the black picture of a missing gamebg.png) is filled, not copied.
    bool uniformBackground_ = false;
    uint32_t backgroundPixel_ = 0;
};
