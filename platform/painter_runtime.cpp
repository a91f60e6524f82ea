// The Qt GUI application behind QtPainter for headless hosts, with a private runtime directory.
#include "platform/painter_runtime.h"

#include <QGuiApplication>
#include <cstdlib>

#include "platform/environment.h"

struct PainterRuntime::Toolkit {
    int argc = 1;
    char* argv[2];
    QGuiApplication application;
    explicit Toolkit(char* programName) : argv{programName, nullptr}, application(argc, argv) {}
};

PainterRuntime::PainterRuntime(char* programName)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ensureRuntimeDir();
    toolkit_ = std::make_unique<Toolkit>(programName);
}

PainterRuntime::~PainterRuntime() = default;
