// The window's dialog (offscreen): non-modal, answered by keys on it or on the window, and by its buttons.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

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

void press(QWidget* target, int qtKey)
{
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// Lets deleteLater and queued events run.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QPointer<ZMessageDlg> openedBy(MyZKbMain* window, int qtKey)
{
    press(window, qtKey);
    settle();
    QPointer<ZMessageDlg> dialog = window->findChild<ZMessageDlg*>();
    check(dialog && dialog->isVisible(), "a dialog key shows the dialog");
    check(dialog && !dialog->isModal(), "the dialog is not modal");
    check(window->findChildren<ZMessageDlg*>().size() == 1, "one dialog at a time");
    return dialog;
}

QPushButton* button(ZMessageDlg* dialog, const char* label)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(label))
            return b;
    return nullptr;
}

std::string readAll(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ensureRuntimeDir();
    // The shell writes its result lines to standard output: keep them.
    std::fflush(stdout);
    std::FILE* captured = std::tmpfile();
    const int savedStdout = dup(STDOUT_FILENO);
    dup2(fileno(captured), STDOUT_FILENO);

    ZApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    auto* window = new MyZKbMain();
    window->show();
    bool timedOut = false;
    QTimer::singleShot(10000, &app, [&] {
        timedOut = true;
        app.exit(3);
    });
    QTimer::singleShot(200, window, [window] {
        // The Cancel button (built-in Chinese, as the dialogs: no catalogue here), then a key on the dialog, a key on the window, the window manager.
        QPointer<ZMessageDlg> dialog = openedBy(window, Qt::Key_Asterisk);
        if (QPushButton* cancel = dialog ? button(dialog, "取消") : nullptr)
            cancel->click();
        settle();
        check(!dialog, "Cancel closes the dialog");

        dialog = openedBy(window, Qt::Key_0);
        press(dialog, Qt::Key_Return);
        settle();
        check(!dialog, "Return on the dialog closes it");

        dialog = openedBy(window, Qt::Key_NumberSign);
        press(dialog, Qt::Key_Up);
        press(window, Qt::Key_Left);
        settle();
        check(dialog && dialog->isVisible(), "other keys leave the dialog open");
        press(window, Qt::Key_Escape);
        settle();
        check(!dialog, "Escape on the window closes the dialog");

        dialog = openedBy(window, Qt::Key_Asterisk);
        if (dialog)
            dialog->close();
        settle();
        check(!dialog, "the window manager's close closes it");

        // The hang-up key on the dialog ends the program.
        dialog = openedBy(window, Qt::Key_Asterisk);
        if (dialog)
            press(dialog, Qt::Key_F2);
    });
    const int loop = app.exec();
    delete window;

    std::fflush(stdout);
    dup2(savedStdout, STDOUT_FILENO);
    const std::string output = readAll(captured);
    check(!timedOut && loop == 0, "F2 in the dialog ends the event loop");
    check(output == "result=0\nresult=1\nresult=0\nresult=0\nresult=0\n", "one result line per dialog");
    if (!failure.empty()) {
        std::fprintf(stderr, "FAIL: %s; output:\n%s", failure.c_str(), output.c_str());
        return 1;
    }
    std::printf("ok\n");
    return 0;
}
