// An X11 DestroyNotify for our own top-level window ends the program.
#include "platform/window_watch.h"

#include <QCoreApplication>
#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace {

// The X11 protocol's DestroyNotify event: code 17; the destroyed window's id at byte 8.
constexpr uint8_t X11_DESTROY_NOTIFY = 17;
constexpr int DESTROYED_WINDOW_OFFSET = 8;

class DestroyWatch : public QAbstractNativeEventFilter {
public:
    DestroyWatch(uint32_t window, std::function<void()> gone) : window_(window), gone_(std::move(gone)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (fired_ || type != "xcb_generic_event_t" || !message)
            return false;
        const auto* event = static_cast<const uint8_t*>(message);
        if ((event[0] & 0x7f) != X11_DESTROY_NOTIFY)
            return false;
        uint32_t destroyed = 0;
        std::memcpy(&destroyed, event + DESTROYED_WINDOW_OFFSET, sizeof destroyed);
        if (destroyed == window_) {
            fired_ = true;
            gone_();
        }
        return false;
    }

private:
    uint32_t window_;
    std::function<void()> gone_;
    bool fired_ = false;
};

} // namespace

std::unique_ptr<QAbstractNativeEventFilter> watchForOutsideDestroy(QWidget& window, std::function<void()> gone)
{
    auto watch = std::make_unique<DestroyWatch>(uint32_t(window.winId()), std::move(gone));
    QCoreApplication::instance()->installNativeEventFilter(watch.get());
    return watch;
}
