// Software frames for the benchmarks: background fill or copy, then the screen's paint into a Picture.
#include "bench/software_frame.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>

#include "render/software_painter.h"

// Produces the software painter's side of the benchmarks. The constructor keeps a pointer to the
// background pixels and tests once whether they share one colour; each render reuses both, so the
// background must stay alive and unchanged.
SoftwareFrame::SoftwareFrame(Scene& scene) : scene_(scene), picture_(std::make_unique<Picture>())
{
    background_ = reinterpret_cast<const uint32_t*>(scene.renderer.background().constBits());
    uniform_ = std::all_of(background_, background_ + Picture::width * Picture::height,
                           [this](uint32_t p) { return p == background_[0]; });
}

void SoftwareFrame::render()
{
    // wmemset writes whole wchar_t units, so one must be as wide as a pixel; a platform with
    // 2-byte wchar_t stops at compile time.
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    if (uniform_)
        std::wmemset(reinterpret_cast<wchar_t*>(picture_->pixels), wchar_t(background_[0]), std::size(picture_->pixels));
    else
        std::memcpy(picture_->pixels, background_, sizeof picture_->pixels);
    SoftwarePainter painter(*picture_);
    scene_.shell->paint(painter);
}

QImage SoftwareFrame::shown() const
{
    // The image borrows the pixels, so it must not outlive this object.
    return QImage(reinterpret_cast<const uchar*>(picture_->pixels), Picture::width, Picture::height,
                  Picture::width * int(sizeof(uint32_t)), QImage::Format_RGB32);
}
