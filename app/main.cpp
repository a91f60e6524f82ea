// Program entry: the application, the window, the event loop; the exit status is argc.
#include <csignal>
#include <cstdio>
#include <string>

#include "app/window.h"
#include "platform/display_check.h"
#include "platform/environment.h"
#include "platform/translations.h"
#include "shell/translate.h"
#include "platform/window_watch.h"
#include "platform/zapplication.h"

int main(int argc, char** argv)
{
    // A closed standard output loses the "result=" lines, never the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::string reason;
    if (!displayAvailable(reason)) {
        std::fprintf(stderr, "pelmora: %s, so no window can open; to play without a display run scripts/run.sh, which starts a private one\n",
                     reason.c_str());
        return 1;
    }
    ensureRuntimeDir();
    if (bindDesktopCatalogues(argv[0]))
        setTranslator(desktopTranslation);
    auto* app = new ZApplication(argc, argv);
    auto* window = new MyZKbMain();
    window->show();
    // Destroyed by the window system: end as with the close button.
    auto watch = watchForOutsideDestroy(*window, [window] { window->close(); });
    app->exec();
    watch.reset();
    delete window;
    delete app;
    return argc;
}
