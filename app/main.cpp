// Program entry: the application, the window, the event loop; the exit status is argc.
#include "app/window.h"
#include "platform/zapplication.h"

int main(int argc, char** argv)
{
    auto* app = new ZApplication(argc, argv, 1);
    auto* window = new MyZKbMain();
    app->setMainWidget(window);
    window->show();
    app->exec();
    delete window;
    delete app;
    return argc;
}
