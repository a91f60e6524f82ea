// The window: the shell, its 100 ms timer (still while the shell is quiet), keys, clicks, dialogs, recording and
// playing, and the scaled picture (only what changed is sent).
#include "app/window.h"

#include <QCloseEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "imageio/background.h"
#include "platform/keys.h"
#include "platform/picture_changes.h"
#include "platform/picture_image.h"
#include "platform/picture_placement.h"
#include "platform/scale.h"
#include "common/handset_keys.h"

namespace {
constexpr int TICK_MS = 100;

// The event that renders a frame the shell asked for, once the shell has returned.
QEvent::Type renderEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// Start-up measurement hook: PELMORA_EXIT_AFTER_FIRST_FRAME=1 prints "first-frame" once the
// first picture is on the window and ends the program; read once, nothing happens otherwise.
const bool exitAfterFirstFrame = [] {
    const char* flag = std::getenv("PELMORA_EXIT_AFTER_FIRST_FRAME");
    return flag && flag[0] == '1';
}();
bool firstFrameReported = false;
}

MyZKbMain::MyZKbMain(TranslateFunction translation)
{
    setMainWidgetTitle(QString::fromUtf8("Pelmora"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    renderer_ = std::make_unique<FrameRenderer>(loadBackground("gamebg.png"));
    shown_ = std::make_unique<Picture>(renderer_->frame());
    shell_ = std::make_unique<Shell>(*this, translation);
    feed_ = std::make_unique<SessionFeed>(*shell_, *this);
    applyScale();
    tickClock_.start();
    tickTimer_.start(TICK_MS, this);
    setAttribute(Qt::WA_AcceptTouchEvents);
    longPress_.setSingleShot(true);
    longPress_.setInterval(TOUCH_LONG_PRESS_MS);
    connect(&longPress_, &QTimer::timeout, this, [this] {
        if (touch_.longPressDue())
            clickAt(touch_.x(), touch_.y(), true);
    });
}

MyZKbMain::~MyZKbMain()
{
    if (dialog_) {
        dialog_->removeEventFilter(this);
        dialog_->disconnect(this);
        delete dialog_;
    }
    feed_.reset();
    shell_.reset();
}

void MyZKbMain::applyScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const ScaleChoice choice = chooseScale(available.width(), available.height(), std::getenv("PELMORA_SCALE"));
    if (!choice.warning.empty())
        std::fprintf(stderr, "%s\n", choice.warning.c_str());
    scale_ = choice.scale;
    if (choice.fullScreen) {
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        setFixedSize(PICTURE_WIDTH * scale_, PICTURE_HEIGHT * scale_);
    }
}

void MyZKbMain::openDialog(const char* titleUtf8, const char* textUtf8)
{
    dismissDialog();
    dialog_ = new ZMessageDlg(QString::fromUtf8(titleUtf8), QString::fromUtf8(textUtf8), this);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    dialog_->setKeyHandler([this](int qtKey) { forwardKey(qtKey); });
    dialog_->installEventFilter(this);
    connect(dialog_, &QDialog::finished, this, &MyZKbMain::dialogFinished);
    // A playing recording answers its dialogs with its own keys, so the playback cannot drift.
    if (player_)
        dialog_->setButtonsEnabled(false);
    dialog_->show();
    feed_->dialogOpened();
}

void MyZKbMain::dismissDialog()
{
    if (!dialog_)
        return;
    ZMessageDlg* dialog = dialog_;
    dialog_ = nullptr;
    // The shell already knows: its close must not come back as a result.
    dialog->disconnect(this);
    dialog->removeEventFilter(this);
    dialog->hide();
    // It may be handling the very key that closed it.
    dialog->deleteLater();
}

// Closed by its buttons or by the window manager (deleted on close).
void MyZKbMain::dialogFinished(int result)
{
    dialog_ = nullptr;
    // While a recording plays, a dialog closed by the window manager only leaves the screen: the
    // recording's own key closes it in the game.
    if (quitting_ || player_)
        return;
    feed_->dialogClosedByHost(result);
}

void MyZKbMain::requestRepaint()
{
    framePending_ = true;
    if (!renderPosted_) {
        renderPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(renderEventType()));
    }
}

void MyZKbMain::requestQuit()
{
    quitting_ = true;
    feed_->quitRequested();
    QCoreApplication::quit();
}

LocalTime MyZKbMain::currentTime()
{
    if (player_)
        return feed_->playedClock();
    const QTime now = QTime::currentTime();
    const LocalTime t{now.hour(), now.minute(), now.second()};
    // Read by the time dialog, for the key being handled: its clock line goes before that key.
    feed_->clockRead(t);
    return t;
}

bool MyZKbMain::event(QEvent* event)
{
    if (event->type() == renderEventType()) {
        renderPosted_ = false;
        renderPendingFrame(QRegion());
        return true;
    }
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touchEvent(event);
    default:
        return ZKbMainWidget::event(event);
    }
}

void MyZKbMain::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != tickTimer_.timerId()) {
        ZKbMainWidget::timerEvent(event);
        return;
    }
    if (quitting_)
        return;
    if (offPace_) {
        offPace_ = false;
        tickTimer_.start(TICK_MS, this);
    }
    lastTickAt_ = tickClock_.elapsed();
    if (player_) {
        player_->period(*feed_);
        if (player_->finished())
            stopPlaying();
        return;
    }
    inTick_ = true;
    feed_->tick();
    inTick_ = false;
}

// No wake-up for the quiet ticks: the timer waits for the first one after them, or for input.
void MyZKbMain::stopTicks(uint64_t quiet)
{
    // A recording that plays keeps its own pace: every tick of it is delivered.
    if (player_)
        return;
    ticksStopped_ = true;
    if (quiet == QUIET_UNTIL_INPUT) {
        ticksLeftOut_ = quiet;
        tickTimer_.stop();
        return;
    }
    // A very long wait is cut short; the tick it ends on is quiet too, which does no harm.
    constexpr uint64_t longestWait = 36000; // an hour of ticks
    ticksLeftOut_ = std::min(quiet, longestWait);
    const qint64 wakeAt = lastTickAt_ + qint64(ticksLeftOut_ + 1) * TICK_MS;
    tickTimer_.start(int(std::max<qint64>(0, wakeAt - tickClock_.elapsed())), this);
    offPace_ = true;
}

// The ticks left out are the shell's to play; the next one comes when it would have come had
// the timer run on.
uint64_t MyZKbMain::restartTicks()
{
    if (!ticksStopped_)
        return 0;
    ticksStopped_ = false;
    if (inTick_) { // the timer waited through all of them (it is set to the pace again)
        feed_->ticksLeftOut(ticksLeftOut_);
        return ticksLeftOut_;
    }
    const qint64 now = tickClock_.elapsed();
    const uint64_t due = std::min(uint64_t(std::max<qint64>(0, now - lastTickAt_) / TICK_MS), ticksLeftOut_);
    lastTickAt_ += qint64(due) * TICK_MS;
    tickTimer_.start(int(std::max<qint64>(0, lastTickAt_ + TICK_MS - now)), this);
    offPace_ = true;
    // The ticks the shell plays at once were ticks of the session: a recording keeps them,
    // before the input that woke the timer.
    feed_->ticksLeftOut(due);
    return due;
}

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
    if (quitting_)
        return;
    if (player_) {
        // Space, Right and Escape while a recording plays; every other key is ignored.
        player_->control(code, *feed_);
        if (player_->finished())
            stopPlaying();
        return;
    }
    feed_->key(code);
}

// The left button clicks, the right one is the secondary click; the point goes to the picture
// pixel under it, through the scale and the letterbox the picture is drawn with.
void MyZKbMain::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (quitting_ || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    const QPoint at = event->position().toPoint();
    clickAt(at.x(), at.y(), button == Qt::RightButton);
}

void MyZKbMain::clickAt(int windowX, int windowY, bool secondary)
{
    if (quitting_ || player_)
        return;
    const PicturePoint p = picturePointAt(placePicture(width(), height()), windowX, windowY);
    feed_->click(p.x, p.y, secondary);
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
            clickAt(touch_.x(), touch_.y(), false);
        break;
    default: // cancelled by the system
        longPress_.stop();
        touch_.cancel();
        break;
    }
    event->accept();
    return true;
}

// The picture is rebuilt only when the shell asked, and only the rectangles that changed are sent
// to the screen (those not already being painted); an expose shows the last picture, so the
// random banner circles follow the game, not the window manager.
void MyZKbMain::renderPendingFrame(const QRegion& beingPainted)
{
    if (!framePending_)
        return;
    framePending_ = false;
    renderer_->render([this](Painter& p) { shell_->paint(p); });
    const PictureChanges changes = takeChanges(*shown_, renderer_->frame());
    const WindowPicture placement = pictureInWindow(size());
    for (int i = 0; i < changes.count; ++i) {
        const QRect changed = widgetRectOf(placement, changes.rects[i]);
        if (beingPainted.isEmpty())
            update(changed);
        else if (const QRegion rest = QRegion(changed).subtracted(beingPainted); !rest.isEmpty())
            update(rest);
    }
}

void MyZKbMain::paintEvent(QPaintEvent* event)
{
    // The first expose may come before the frame asked for at start.
    renderPendingFrame(event->region());
    QPainter painter(this);
    // A view made for this paint: nothing may keep a copy of the pixels across frames.
    const QImage picture = imageOfPicture(*shown_);
    const WindowPicture placement = pictureInWindow(size());
    for (const QRect& area : event->region())
        paintPictureArea(painter, picture, placement, area);
    if (exitAfterFirstFrame && !firstFrameReported) {
        firstFrameReported = true;
        std::printf("first-frame\n");
        std::fflush(stdout);
        // Once this paint has reached the screen.
        QTimer::singleShot(0, this, [this] { requestQuit(); });
    }
}

void MyZKbMain::closeEvent(QCloseEvent* event)
{
    // The close button ends the program as the hang-up key does.
    event->accept();
    requestQuit();
}

// Our own dialog takes the focus too, and a game goes on under it: pause only when no window
// of the program is active any more, whichever of them lost the focus.
void MyZKbMain::pauseIfNoWindowActive()
{
    // A recording being shown pauses where it recorded a focus loss, not where this window has one.
    if (quitting_ || player_ || QApplication::activeWindow())
        return;
    feed_->focusLost();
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

void MyZKbMain::play(ReplayScript script)
{
    player_ = std::make_unique<ScriptPlayer>(std::move(script));
    player_->start(*feed_);
    if (player_->finished())
        stopPlaying();
}

void MyZKbMain::stopPlaying()
{
    player_.reset();
    // The player goes on live: a dialog left open is the player's to answer now.
    if (dialog_)
        dialog_->setButtonsEnabled(true);
}
