// The window's input: keys, mouse clicks and touch to the session through the picture's placement, and focus loss.
#include "app/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>

#include "desktop/view/device_pixels.h"
#include "platform/keys.h"

void MyZKbMain::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers m = event->modifiers();
    forwardHandsetKey(handsetKeyFromQt(event->key(), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::ShiftModifier)));
}

// Keys of the window and of its dialog alike; while a dialog shows, the shell answers it with them.
void MyZKbMain::forwardKey(int qtKey)
{
    forwardHandsetKey(handsetKeyFromQt(qtKey));
}

void MyZKbMain::forwardHandsetKey(int code)
{
    // While a recording plays, Space, Right and Escape are its controls; other keys do nothing.
    if (!quitting_)
        session_->key(code);
}

// The left button clicks, the right one is the secondary click; the point goes to the picture
// pixel under it, through the scale and the letterbox the picture is drawn with.
void MyZKbMain::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (quitting_ || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    clickAt(event->position(), button == Qt::RightButton);
}

void MyZKbMain::clickAt(QPointF at, bool secondary)
{
    if (quitting_ || session_->playing())
        return;
    const DevicePoint d = devicePointAt(at.x(), at.y(), devicePixelRatioF());
    const PicturePoint p = picturePointAt(devicePlacement(), d.x, d.y);
    session_->click(p.x, p.y, secondary);
}

// One finger: a tap is a click where it touched, a rest of TOUCH_LONG_PRESS_MS the secondary
// click there; a drag or a second finger is neither. Taken here, so no mouse press follows.
bool MyZKbMain::touchEvent(QEvent* event)
{
    const auto* touch = static_cast<QTouchEvent*>(event);
    const QList<QEventPoint>& points = touch->points();
    const QPoint at = points.isEmpty() ? QPoint() : points.first().position().toPoint();
    switch (event->type()) {
    case QEvent::TouchBegin:
        touch_.begin(at.x(), at.y());
        if (points.size() != 1)
            touch_.cancel();
        longPress_.start();
        break;
    case QEvent::TouchUpdate:
        if (points.size() != 1)
            touch_.cancel();
        else
            touch_.move(at.x(), at.y());
        break;
    case QEvent::TouchEnd:
        longPress_.stop();
        if (points.size() == 1)
            touch_.move(at.x(), at.y());
        if (touch_.end())
            clickAt(QPointF(touch_.x(), touch_.y()), false);
        break;
    default: // cancelled by the system
        longPress_.stop();
        touch_.cancel();
        break;
    }
    event->accept();
    return true;
}

// Our own dialog takes the focus too, and a game goes on under it: pause only when no window
// of the program is active any more, whichever of them lost the focus.
void MyZKbMain::pauseIfNoWindowActive()
{
    // A recording being shown pauses where it recorded a focus loss, not where this window has one.
    if (quitting_ || session_->playing() || QApplication::activeWindow())
        return;
    session_->focusLost();
}

void MyZKbMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange)
        pauseIfNoWindowActive();
    ZKbMainWidget::changeEvent(event);
}

bool MyZKbMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dialog_ && event->type() == QEvent::ActivationChange)
        pauseIfNoWindowActive();
    return ZKbMainWidget::eventFilter(watched, event);
}
