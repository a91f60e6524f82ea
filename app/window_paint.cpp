// The window's picture: its scale, the session's frames, and only what changed sent to the screen.
#include "app/window.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTransform>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "desktop/view/device_pixels.h"
#include "desktop/view/picture_changes.h"
#include "desktop/view/scale.h"
#include "desktop/view/upscale.h"
#include "platform/picture_image.h"

namespace {

// Start-up measurement hook: PELMORA_EXIT_AFTER_FIRST_FRAME=1 prints "first-frame" once the
// first picture is on the window and ends the program; read once, nothing happens otherwise.
const bool exitAfterFirstFrame = [] {
    const char* flag = std::getenv("PELMORA_EXIT_AFTER_FIRST_FRAME");
    return flag && flag[0] == '1';
}();
bool firstFrameReported = false;

} // namespace

void MyZKbMain::applyScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The scale counts device pixels, so every picture pixel is a whole block on the screen
    // whatever the desktop's scale factor.
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    const ScaleChoice choice =
        chooseScale(available.width(), available.height(), ratio, std::getenv("PELMORA_SCALE"));
    if (!choice.warning.empty())
        std::fprintf(stderr, "%s\n", choice.warning.c_str());
    if (choice.fullScreen) {
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        setFixedSize(choice.windowWidth, choice.windowHeight);
    }
}

// Where the picture sits among the window's device pixels now (the window may have moved to a
// screen of another ratio).
PicturePlacement MyZKbMain::devicePlacement() const
{
    const DeviceSize device = deviceSizeOf(width(), height(), devicePixelRatioF());
    return placePicture(device.width, device.height);
}

// The window's own device pixels, whole again after a resize or a move to a screen of another
// ratio; true when they were rebuilt. When the window's device pixels are exactly the picture's
// (scale 1, no letterbox), they are the session's frame itself, shown without a copy.
bool MyZKbMain::fitView()
{
    const DeviceSize device = deviceSizeOf(width(), height(), devicePixelRatioF());
    if (view_.width() == device.width && view_.height() == device.height)
        return false;
    const Picture& frame = session_->frame();
    viewIsFrame_ = device.width == Picture::width && device.height == Picture::height;
    if (viewIsFrame_) {
        view_ = imageOfPicture(frame);
        return true;
    }
    view_ = QImage(device.width, device.height, QImage::Format_RGB32);
    WindowPixels pixels = viewPixels();
    upscaleWhole(frame, devicePlacement(), pixels);
    return true;
}

WindowPixels MyZKbMain::viewPixels()
{
    return {reinterpret_cast<uint32_t*>(view_.bits()), view_.width(), view_.height(), int(view_.bytesPerLine() / 4)};
}

// A frame of the session: the rectangles where the renderer says it changed are scaled into the
// window's pixels (at scale 1 they are the frame's own) and sent to the screen; an expose shows
// the last frame, so the random banner circles follow the game, not the window manager. A tick's
// frames are painted before the tick returns, the others when the event loop comes to them.
void MyZKbMain::presentFrame(const Picture& frame, const RowSpans& changed)
{
    const PictureChanges changes = changesWithin(changed);
    if (changes.count == 0)
        return;
    QRegion dirty;
    if (fitView()) {
        dirty = rect();
    } else {
        const PicturePlacement placement = devicePlacement();
        // (Not asked for over the frame itself: a read-only image's bits() would copy it.)
        WindowPixels pixels = viewIsFrame_ ? WindowPixels{} : viewPixels();
        const double ratio = devicePixelRatioF();
        for (int i = 0; i < changes.count; ++i) {
            if (!viewIsFrame_)
                upscaleRect(frame, placement, changes.rects[i], pixels);
            const WindowRect r = logicalRectCovering(windowRectOf(placement, changes.rects[i]), ratio);
            dirty += QRect(r.x, r.y, r.width, r.height) & rect();
        }
    }
    if (dirty.isEmpty())
        return;
    if (inTimerEvent_)
        tickDirty_ += dirty;
    else
        update(dirty);
}

void MyZKbMain::paintEvent(QPaintEvent* event)
{
    fitView();
    QPainter painter(this);
    // Copied in device pixels, block for block: the painter's own scaling to the device is undone.
    const double ratio = devicePixelRatioF();
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    for (const QRect& area : event->region()) {
        const WindowRect d = deviceRectCovering({area.x(), area.y(), area.width(), area.height()}, ratio);
        painter.drawImage(QPoint(d.x, d.y), view_, QRect(d.x, d.y, d.width, d.height));
    }
    if (exitAfterFirstFrame && !firstFrameReported) {
        firstFrameReported = true;
        std::printf("first-frame\n");
        std::fflush(stdout);
        // Once this paint has reached the screen.
        QTimer::singleShot(0, this, [this] { session_->end(); });
    }
}
