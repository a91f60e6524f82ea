// The window: background, the shell, the 100 ms timer, key translation and the scaled picture.
#include "app/window.h"

#include <QCloseEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "imageio/background.h"
#include "platform/keys.h"
#include "platform/picture_image.h"
#include "platform/scale.h"
#include "platform/zapplication.h"
#include "platform/zmessagedlg.h"

namespace {
// Start-up measurement hook: PELMORA_EXIT_AFTER_FIRST_FRAME=1 prints "first-frame" once the
// first picture is on the window and ends the program; read once, nothing happens otherwise.
const bool exitAfterFirstFrame = [] {
    const char* flag = std::getenv("PELMORA_EXIT_AFTER_FIRST_FRAME");
    return flag && flag[0] == '1';
}();
bool firstFrameReported = false;
}

MyZKbMain::MyZKbMain() : ZKbMainWidget(ZKbMainWidget::HEADER_TYPE, nullptr, "ZMainWidget", {})
{
    setMainWidgetTitle(QString::fromUtf8("Pelmora"));
    setFullScreenMode(true, true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    renderer_ = std::make_unique<FrameRenderer>(loadBackground("gamebg.png"));
    shell_ = std::make_unique<Shell>(*this);
    applyScale();
    startTimer(100);
}

MyZKbMain::~MyZKbMain()
{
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
        setFixedSize(240 * scale_, 320 * scale_);
    }
}

int MyZKbMain::runDialog(const char* titleUtf8, const char* textUtf8)
{
    auto* dialog = new ZMessageDlg(QString::fromUtf8(titleUtf8), QString::fromUtf8(textUtf8),
                                   ZMessageDlg::MessageDlgType, 0, this, "showQ", true, {});
    dialog->exec();
    const int result = dialog->result();
    delete dialog;
    return result;
}

void MyZKbMain::requestRepaint()
{
    framePending_ = true;
    update();
}

void MyZKbMain::requestQuit()
{
    quitting_ = true;
    QCoreApplication::quit();
}

LocalTime MyZKbMain::currentTime()
{
    const QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second()};
}

void MyZKbMain::timerEvent(QTimerEvent*)
{
    if (!quitting_)
        shell_->timerTick();
}

void MyZKbMain::keyPressEvent(QKeyEvent* event)
{
    if (quitting_)
        return;
    shell_->keyPress(handsetKeyFromQt(event->key()));
}

void MyZKbMain::paintEvent(QPaintEvent*)
{
    // The picture is rebuilt only when the shell asked; an expose shows the last one,
    // so the random banner circles follow the game, not the window manager.
    if (framePending_) {
        framePending_ = false;
        renderer_->render([this](Painter& p) { shell_->paint(p); });
    }
    QPainter painter(this);
    // A view made for this paint: nothing may keep a copy of the pixels across frames.
    const QImage frame = imageOfPicture(renderer_->frame());
    const int s = std::max(1, std::min(width() / 240, height() / 320));
    const QRect target((width() - 240 * s) / 2, (height() - 320 * s) / 2, 240 * s, 320 * s);
    if (target != rect())
        painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, frame);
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

void MyZKbMain::changeEvent(QEvent* event)
{
    // Our own dialogs take the focus too, and a game goes on under them: pause only
    // when no window of the program is active any more.
    if (event->type() == QEvent::ActivationChange && !quitting_ && !QApplication::activeWindow())
        shell_->focusLost();
    ZKbMainWidget::changeEvent(event);
}
