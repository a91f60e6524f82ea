// Touch on the window (offscreen, scale 2): a tap on Mine's icon starts it, a long press marks a cell, a tap opens one, a drag does nothing.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/window.h"
#include "desktop/environment.h"
#include "platform/zapplication.h"

namespace {

std::string failure;

void check(bool ok, const char* what)
{
    if (!ok && failure.empty())
        failure = what;
}

// Lets the window's timer tick and repaint for about `ms` milliseconds.
void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The colour at picture pixel (x, y) of what the window shows at scale 2.
QRgb shownAt(MyZKbMain* window, int x, int y)
{
    return window->grab().toImage().pixel(2 * x, 2 * y);
}

// Pixels of colour c in the picture's box (x, y, w, h) as the window shows it.
int countShown(MyZKbMain* window, int x, int y, int w, int h, QRgb c)
{
    const QImage shown = window->grab().toImage();
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            n += shown.pixel(2 * i, 2 * j) == c;
    return n;
}

QPoint windowPoint(int x, int y) { return QPoint(2 * x + 1, 2 * y + 1); }

const QRgb HIDDEN = qRgb(255, 165, 128); // a hidden Mine cell

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("PELMORA_SCALE", "2", 1);
    ensureRuntimeDir();
    ZApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // The test owns the simulated touch screen (Qt 6.8 no longer frees it at exit).
    std::unique_ptr<QPointingDevice> fingerDevice(QTest::createTouchDevice());
    QPointingDevice* finger = fingerDevice.get();
    auto* window = new MyZKbMain();
    window->show();
    wait(300);
    check(window->width() == 480 && window->height() == 640, "the window is at scale 2");

    // Cell (0, 0) of the 9 x 9 board has its centre at (51, 91), cell (8, 8) at (187, 227).
    check(shownAt(window, 51, 91) != HIDDEN, "the menu shows no board");
    QTest::touchEvent(window, finger).press(0, windowPoint(120, 150));
    QTest::touchEvent(window, finger).release(0, windowPoint(120, 150));
    wait(300);
    check(shownAt(window, 51, 91) == HIDDEN, "a tap on Mine's icon starts Mine");

    QTest::touchEvent(window, finger).press(0, windowPoint(187, 227));
    wait(TOUCH_LONG_PRESS_MS + 300);
    QTest::touchEvent(window, finger).release(0, windowPoint(187, 227));
    wait(300);
    // The mark: the cell's fill gone, a red "+" in its place (an opened cell has no red).
    check(shownAt(window, 187, 227) != HIDDEN, "a long press uncovers the cell's fill");
    check(countShown(window, 179, 219, 17, 17, qRgb(255, 0, 0)) > 3, "a long press marks the cell");
    check(shownAt(window, 51, 91) == HIDDEN, "the long press opened nothing else");

    // A drag from cell (0, 0) across the board is no tap.
    QTest::touchEvent(window, finger).press(0, windowPoint(51, 91));
    QTest::touchEvent(window, finger).move(0, windowPoint(80, 91));
    QTest::touchEvent(window, finger).release(0, windowPoint(80, 91));
    wait(300);
    check(shownAt(window, 51, 91) == HIDDEN && shownAt(window, 85, 91) == HIDDEN, "a drag opens nothing");

    QTest::touchEvent(window, finger).press(0, windowPoint(51, 91));
    QTest::touchEvent(window, finger).release(0, windowPoint(51, 91));
    wait(300);
    check(shownAt(window, 51, 91) != HIDDEN, "a tap opens the cell");

    delete window;
    if (!failure.empty()) {
        std::fprintf(stderr, "FAIL: %s\n", failure.c_str());
        return 1;
    }
    std::printf("ok\n");
    return 0;
}
