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
// ratio; true when they were rebuilt.
bool MyZKbMain::fitView()
{
    const DeviceSize device = deviceSizeOf(width(), height(), devicePixelRatioF());
    if (view_.width() == device.width && view_.height() == device.height)
        return false;
    view_ = QImage(device.width, device.height, QImage::Format_RGB32);
    WindowPixels pixels = viewPixels();
    upscaleWhole(*shown_, devicePlacement(), pixels);
    return true;
}

WindowPixels MyZKbMain::viewPixels()
{
    return {reinterpret_cast<uint32_t*>(view_.bits()), view_.width(), view_.height(), int(view_.bytesPerLine() / 4)};
}

// A frame of the session: where it changed it is compared with the picture shown, and only the
// rectangles that differ are scaled into the window's pixels and sent to the screen; an expose
// shows the last picture, so the random banner circles follow the game, not the window manager.
// A tick's frames are painted before the tick returns, the others when the event loop comes to them.
void MyZKbMain::presentFrame(const Picture& frame, const RowSpans& changed)
{
    const PictureChanges changes = takeChanges(*shown_, frame, changed);
    if (changes.count == 0)
        return;
    QRegion dirty;
    if (fitView()) {
        dirty = rect();
    } else {
        const PicturePlacement placement = devicePlacement();
        WindowPixels pixels = viewPixels();
        const double ratio = devicePixelRatioF();
        for (int i = 0; i < changes.count; ++i) {
            upscaleRect(*shown_, placement, changes.rects[i], pixels);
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
