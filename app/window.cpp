// The window: its session's host (dialogs, quitting, the clock) and the events it routes.
#include "app/window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTime>
#include <QTimer>
#include <cstdio>

#include "imageio/background.h"

MyZKbMain::MyZKbMain(const TextCatalogue* translation) : translation_(translation)
{
    setMainWidgetTitle(QString::fromUtf8("Pelmora"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    std::unique_ptr<Picture> background = loadBackground("gamebg.png");
    session_ = std::make_unique<Session>(static_cast<SessionHost&>(*this), std::move(background), translation);
    applyScale();
    tickClock_.start();
    tickTimer_.start(TICK_MS, this);
    // The menu's frame; its quiet ticks may stop the timer at once.
    session_->start();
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
    session_.reset();
}

void MyZKbMain::showDialog(const char* titleUtf8, const char* textUtf8, bool buttons)
{
    dismissDialog();
    dialog_ = new ZMessageDlg(QString::fromUtf8(titleUtf8), QString::fromUtf8(textUtf8), this, windowDialogTexts(translation_));
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    dialog_->setKeyHandler([this](int qtKey) { forwardKey(qtKey); });
    dialog_->installEventFilter(this);
    connect(dialog_, &QDialog::finished, this, &MyZKbMain::dialogFinished);
    // A playing recording answers its dialogs with its own keys, so the playback cannot drift.
    dialog_->setButtonsEnabled(buttons);
    dialog_->show();
}

void MyZKbMain::dismissDialog()
{
    if (!dialog_)
        return;
    ZMessageDlg* dialog = dialog_;
    dialog_ = nullptr;
    // The session already knows: its close must not come back as a result.
    dialog->disconnect(this);
    dialog->removeEventFilter(this);
    dialog->hide();
    // It may be handling the very key that closed it.
    dialog->deleteLater();
}

// Closed by its buttons or by the window manager (deleted on close). While a recording plays, a
// dialog closed by the window manager only leaves the screen: the recording's own key closes it
// in the game (the session ignores the result then).
void MyZKbMain::dialogFinished(int result)
{
    dialog_ = nullptr;
    session_->dialogResult(result);
}

// The player goes on live once a recording stops: a dialog left open is the player's to answer now.
void MyZKbMain::playStateChanged(PlayState state)
{
    if (state == PlayState::None && dialog_)
        dialog_->setButtonsEnabled(true);
}

void MyZKbMain::quit()
{
    quitting_ = true;
    QCoreApplication::quit();
}

bool MyZKbMain::localTime(LocalTime& time)
{
    const QTime now = QTime::currentTime();
    time = {now.hour(), now.minute(), now.second()};
    return true;
}

// The "result=" lines on standard output, each as soon as it is written.
void MyZKbMain::writeOutput(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

bool MyZKbMain::event(QEvent* event)
{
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
    session_->end();
}
