// ZApplication over QApplication: the program's names for the desktop.
#include "platform/zapplication.h"

ZApplication::ZApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("pelmora"));
    setApplicationDisplayName(QStringLiteral("Pelmora"));
    setDesktopFileName(QStringLiteral("pelmora"));
}
