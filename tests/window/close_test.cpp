// The window's close button ends the event loop the way the hang-up key does (offscreen platform).
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/window.h"
#include "desktop/environment.h"
#include "platform/zapplication.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ensureRuntimeDir();
    ZApplication app(argc, argv);
    // Only the window's own close handling may end the loop here, not Qt's last-window rule.
    app.setQuitOnLastWindowClosed(false);
    auto* window = new MyZKbMain();
    window->show();
    bool closedByTimeout = false;
    QTimer::singleShot(300, window, [window] { window->close(); });
    QTimer::singleShot(10000, &app, [&] {
        closedByTimeout = true;
        app.exit(3);
    });
    const int loop = app.exec();
    delete window;
    if (closedByTimeout || loop != 0) {
        std::fprintf(stderr, "FAIL: closing the window did not end the event loop (%d)\n", loop);
        return 1;
    }
    std::printf("ok\n");
    return 0;
}
