// pelmora --play with a great many keys before a tick (offscreen): the window stays responsive, its
// dialogs do not pile up, and Escape stops the playing at once.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "app/window.h"
#include "desktop/environment.h"
#include "platform/zapplication.h"
#include "script/script.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ensureRuntimeDir();
    // 20 000 result lines: not on the terminal.
    std::fflush(stdout);
    if (std::FILE* sink = std::fopen("/dev/null", "w"))
        dup2(fileno(sink), STDOUT_FILENO);

    // Each key opens the time dialog, which is accepted at once.
    std::string text = "key";
    for (int i = 0; i < 20000; ++i)
        text += " 0";
    text += "\ntick\n";
    ReplayScript script = parseReplayScript(text);
    if (!script.error.empty()) {
        std::fprintf(stderr, "FAIL: %s\n", script.error.c_str());
        return 1;
    }

    // The offscreen platform's note for each of the dialogs.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    ZApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    auto* window = new MyZKbMain();
    window->show();
    std::string failure;
    // Before a bounded player, play() itself took every key and never returned in time.
    QTimer::singleShot(10000, &app, [&] {
        failure = "the window was frozen";
        app.exit(3);
    });
    window->play(std::move(script));
    QTimer::singleShot(450, window, [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (!window->playing())
            failure = "the keys were all played in a few periods";
        else if (window->findChildren<ZMessageDlg*>().size() > 1)
            failure = "the played dialogs pile up";
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &escape);
        if (failure.empty() && window->playing())
            failure = "Escape did not stop the playing";
        app.exit(failure.empty() ? 0 : 1);
    });
    const int status = app.exec();
    delete window;
    if (!failure.empty()) {
        std::fprintf(stderr, "FAIL: %s\n", failure.c_str());
        return 1;
    }
    std::fprintf(stderr, "ok\n");
    return status;
}
