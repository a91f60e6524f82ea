// The window's timer (offscreen): it stands still on the menu and in a paused game, wakes only for
// the steps of a running one, and starts again at a key.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/window.h"
#include "desktop/environment.h"
#include "platform/zapplication.h"

namespace {

std::string failure;

void check(bool ok, const std::string& what)
{
    if (!ok && failure.empty())
        failure = what;
}

// Counts the timer events the window gets.
class TimerCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        return false;
    }
};

void press(QWidget* target, int qtKey)
{
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    QCoreApplication::processEvents();
}

// The window's timer events while the event loop runs for `ms`.
int timerEventsOver(TimerCounter& counter, int ms)
{
    const int before = counter.count;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(ms - clock.elapsed()));
    return counter.count - before;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ensureRuntimeDir();
    ZApplication app(argc, argv);
    auto* window = new MyZKbMain();
    TimerCounter counter;
    window->installEventFilter(&counter);
    window->show();
    timerEventsOver(counter, 300);

    // The menu's next change is the credit line, minutes away.
    const int onMenu = timerEventsOver(counter, 700);
    check(onMenu == 0, "the menu woke " + std::to_string(onMenu) + " times in 0.7 s");

    // Block at level 1 steps every 0.5 s: a wake-up per step, not one per tick.
    press(window, Qt::Key_Return);
    const int running = timerEventsOver(counter, 1200);
    check(running >= 1 && running <= 5, "a running game woke " + std::to_string(running) + " times in 1.2 s");

    // The select key's first press keeps it running, the second pauses it.
    press(window, Qt::Key_Return);
    press(window, Qt::Key_Return);
    timerEventsOver(counter, 300);
    const int paused = timerEventsOver(counter, 700);
    check(paused == 0, "a paused game woke " + std::to_string(paused) + " times in 0.7 s");

    press(window, Qt::Key_Return);
    const int resumed = timerEventsOver(counter, 1200);
    check(resumed >= 1, "the resumed game did not wake");

    delete window;
    if (!failure.empty()) {
        std::fprintf(stderr, "FAIL: %s\n", failure.c_str());
        return 1;
    }
    std::printf("ok\n");
    return 0;
}
