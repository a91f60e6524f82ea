// ZApplication over QApplication.
#include "platform/zapplication.h"

ZApplication::ZApplication(int& argc, char** argv, int) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("pelmora"));
    setApplicationDisplayName(QStringLiteral("Pelmora"));
    setDesktopFileName(QStringLiteral("pelmora"));
}
