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
#include "desktop/view/picture_changes.h"
#include "platform/picture_image.h"
#include "platform/picture_paint.h"
#include "desktop/view/scale.h"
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

MyZKbMain::MyZKbMain()
{
    setMainWidgetTitle(QString::fromUtf8("Pelmora"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    renderer_ = std::make_unique<FrameRenderer>(loadBackground("gamebg.png"));
    shown_ = std::make_unique<Picture>(renderer_->frame());
    shell_ = std::make_unique<Shell>(*this);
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
    playDialogOpened_ = true;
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
    shell_->closeDialog(result);
    if (recorder_)
        recorder_->dialogClosedByHost(result);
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
    QCoreApplication::quit();
}

LocalTime MyZKbMain::currentTime()
{
    if (player_)
        return playClock_;
    const QTime now = QTime::currentTime();
    const LocalTime t{now.hour(), now.minute(), now.second()};
    // Read by the time dialog, for the key being handled: its clock line goes before that key.
    if (recorder_)
        recorder_->clock(t.hour, t.minute, t.second);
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
        if (!playPaused_)
            player_->period(*this);
        if (player_ && player_->finished())
            stopPlaying();
        return;
    }
    inTick_ = true;
    shell_->timerTick();
    inTick_ = false;
    if (recorder_)
        recorder_->tick();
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
        recordLeftOutTicks(ticksLeftOut_);
        return ticksLeftOut_;
    }
    const qint64 now = tickClock_.elapsed();
    const uint64_t due = std::min(uint64_t(std::max<qint64>(0, now - lastTickAt_) / TICK_MS), ticksLeftOut_);
    lastTickAt_ += qint64(due) * TICK_MS;
    tickTimer_.start(int(std::max<qint64>(0, lastTickAt_ + TICK_MS - now)), this);
    offPace_ = true;
    recordLeftOutTicks(due);
    return due;
}

// The ticks the shell plays at once were ticks of the session: a recording keeps them, before
// the input that woke the timer.
void MyZKbMain::recordLeftOutTicks(uint64_t ticks)
{
    if (recorder_)
        for (uint64_t i = 0; i < ticks; ++i)
            recorder_->tick();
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
        playControl(code);
        return;
    }
    shell_->keyPress(code);
    if (recorder_)
        recorder_->key(code);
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
    shell_->click(p.x, p.y, secondary);
    if (recorder_)
        recorder_->click(p.x, p.y, secondary);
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
    const PicturePlacement placement = placePicture(width(), height());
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
    const PicturePlacement placement = placePicture(width(), height());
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
    shell_->focusLost();
    if (recorder_)
        recorder_->focusLost();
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

void MyZKbMain::play(const ReplayScript& script)
{
    player_ = std::make_unique<ScriptPlayer>(script);
    playPaused_ = false;
    player_->start(*this);
    if (player_->finished())
        stopPlaying();
}

void MyZKbMain::stopPlaying()
{
    player_.reset();
    playPaused_ = false;
    // The player goes on live: a dialog left open is the player's to answer now.
    if (dialog_)
        dialog_->setButtonsEnabled(true);
}

// Ten seconds of the recording: 100 ticks at once.
constexpr int PLAY_SKIP_TICKS = 100;

void MyZKbMain::playControl(int code)
{
    switch (code) {
    case HandsetKey::Return: // Space and Enter
        playPaused_ = !playPaused_;
        break;
    case HandsetKey::Right:
        for (int i = 0; i < PLAY_SKIP_TICKS && player_ && !player_->finished() && !quitting_; ++i)
            player_->period(*this);
        if (player_ && player_->finished())
            stopPlaying();
        break;
    case HandsetKey::F11: // Escape
        stopPlaying();
        break;
    default:
        break;
    }
}

// As pelmora-replay plays a key: a dialog it opened is accepted at once unless dialogs are held.
void MyZKbMain::playKey(int code)
{
    playDialogOpened_ = false;
    shell_->keyPress(code);
    if (playDialogOpened_ && !playHoldDialogs_ && !quitting_ && shell_->dialogOpen()) {
        dismissDialog();
        shell_->closeDialog(1);
    }
    playDialogOpened_ = false;
}

void MyZKbMain::playClick(int x, int y, bool secondary)
{
    shell_->click(x, y, secondary);
}

void MyZKbMain::playTick()
{
    shell_->timerTick();
}

void MyZKbMain::playFocusLost()
{
    shell_->focusLost();
}

void MyZKbMain::playClock(int hour, int minute, int second)
{
    playClock_ = {hour, minute, second};
}
