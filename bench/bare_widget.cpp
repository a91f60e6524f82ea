// The floor of start-up and memory: a bare Qt 6 widget that paints a black picture, as large as
// pelmora's window at its default scale on the same screen (PELMORA_SCALE as pelmora reads it).
// With PELMORA_EXIT_AFTER_FIRST_FRAME=1 it prints "first-frame" and exits after its first paint;
// with PELMORA_BARE_WIDGET_TEXT=1 it also draws one line of text (the cost of the font system);
// with PELMORA_BARE_WIDGET_STEP_MS=N it changes a small square of its picture every N ms and sends
// only that square (the floor of a running game's step: a wake-up, a few pixels, one repaint), and
// with PELMORA_BARE_WIDGET_STEPS=M as well it ends after M steps.
#include <QApplication>
#include <QBasicTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "desktop/view/scale.h"

namespace {

class BareWidget : public QWidget {
public:
    BareWidget()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const ScaleChoice choice = chooseScale(room.width(), room.height(), screen ? screen->devicePixelRatio() : 1.0,
                                               std::getenv("PELMORA_SCALE"));
        picture_ = QImage(240 * choice.scale, 320 * choice.scale, QImage::Format_RGB32);
        picture_.fill(Qt::black);
        picture_.setDevicePixelRatio(screen ? screen->devicePixelRatio() : 1.0);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(choice.windowWidth, choice.windowHeight);
        const char* exitFlag = std::getenv("PELMORA_EXIT_AFTER_FIRST_FRAME");
        exitAfterFirstFrame_ = exitFlag && exitFlag[0] == '1';
        const char* textFlag = std::getenv("PELMORA_BARE_WIDGET_TEXT");
        drawText_ = textFlag && textFlag[0] == '1';
        const char* step = std::getenv("PELMORA_BARE_WIDGET_STEP_MS");
        if (step && std::atoi(step) > 0) {
            stepSide_ = 26 * choice.scale;
            stepTimer_.start(std::atoi(step), this);
        }
        const char* steps = std::getenv("PELMORA_BARE_WIDGET_STEPS");
        lastStep_ = steps ? std::atoi(steps) : 0;
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != stepTimer_.timerId())
            return QWidget::timerEvent(event);
        // The square moves one place along the top row each step and changes colour.
        ++steps_;
        const int x = (steps_ % 8) * stepSide_;
        const QRect square(x, 0, stepSide_, stepSide_);
        {
            QPainter painter(&picture_);
            painter.fillRect(square, (steps_ & 1) ? Qt::cyan : Qt::blue);
        }
        const qreal ratio = picture_.devicePixelRatio();
        repaint(QRect(int(x / ratio), 0, int(stepSide_ / ratio) + 1, int(stepSide_ / ratio) + 1));
        if (steps_ == lastStep_)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
        if (drawText_) {
            painter.setPen(Qt::white);
            painter.drawText(QRect(10, 10, 220, 22), Qt::AlignLeft, QStringLiteral("Block"));
        }
        if (exitAfterFirstFrame_ && !reported_) {
            reported_ = true;
            std::printf("first-frame\n");
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }

private:
    QImage picture_;
    QBasicTimer stepTimer_;
    int stepSide_ = 0;
    int steps_ = 0;
    int lastStep_ = 0; // 0: steps for ever
    bool exitAfterFirstFrame_ = false;
    bool drawText_ = false;
    bool reported_ = false;
};

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWidget widget;
    widget.show();
    return app.exec();
}
