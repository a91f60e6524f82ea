// The message dialog: title, text and a one-line key hint; closes on the handset keys.
#include "platform/zmessagedlg.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

ZMessageDlg::ZMessageDlg(const QString& title, const QString& text, int, int, QWidget* parent, const char* name,
                         bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (name)
        setObjectName(QString::fromUtf8(name));
    setModal(modal);
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(title, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* body = new QLabel(text, this);
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* hint = new QLabel(QStringLiteral("Return: OK    Esc: close"), this);
    hint->setEnabled(false);
    layout->addWidget(heading);
    layout->addWidget(body);
    layout->addWidget(hint);
    setMaximumWidth(480);
}

void ZMessageDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_F9:
    case Qt::Key_5:
        accept();
        return;
    case Qt::Key_Escape:
    case Qt::Key_F11:
        reject();
        return;
    case Qt::Key_F2:
        // The hang-up key ends the program from a dialog too: close it, then leave the event loop.
        reject();
        QCoreApplication::quit();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
