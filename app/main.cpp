// Program entry: the application, the window, the event loop; the exit status is argc.
#include "app/window.h"
#include "platform/environment.h"
#include "platform/zapplication.h"

int main(int argc, char** argv)
{
    ensureRuntimeDir();
    auto* app = new ZApplication(argc, argv);
    auto* window = new MyZKbMain();
    window->show();
    app->exec();
    delete window;
    delete app;
    return argc;
}
