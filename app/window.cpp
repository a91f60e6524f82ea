// The window: the shell's host (dialogs, repaint requests, quitting, the clock) and the events it routes.
#include "app/window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTime>
#include <QTimer>

#include "imageio/background.h"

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
            clickAt(QPointF(touch_.x(), touch_.y()), true);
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
    if (!renderOnReturn_ && !renderPosted_) {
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
        renderPendingFrame(QRegion(), false);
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

void MyZKbMain::closeEvent(QCloseEvent* event)
{
    // The close button ends the program as the hang-up key does.
    event->accept();
    requestQuit();
}
