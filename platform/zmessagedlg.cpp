// The message dialog: title, text, a one-line key hint and two buttons; key presses go to its handler.
#include "platform/zmessagedlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/window_dialog_texts.h"

namespace {

// A button for the mouse only: the keyboard focus stays on the dialog, so every key reaches
// its handler and none clicks a button.
QPushButton* mouseButton(const QString& label, QWidget* parent)
{
    auto* button = new QPushButton(label, parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    return button;
}

} // namespace

ZMessageDlg::ZMessageDlg(const QString& title, const QString& text, QWidget* parent) : QDialog(parent)
{
    setModal(false);
    setWindowTitle(title);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    // Every line wraps, so a long title, text or key line in any language shows whole within the
    // dialog's width.
    auto* heading = new QLabel(title, this);
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* body = new QLabel(text, this);
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::NoTextInteraction);
    const WindowDialogTexts texts = windowDialogTexts();
    auto* hint = new QLabel(QString::fromUtf8(texts.keyLine), this);
    hint->setWordWrap(true);
    hint->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    QPushButton* ok = mouseButton(QString::fromUtf8(texts.ok), this);
    QPushButton* cancel = mouseButton(QString::fromUtf8(texts.cancel), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    ok_ = ok;
    cancel_ = cancel;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addWidget(heading);
    layout->addWidget(body);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    setMaximumWidth(480);
}

void ZMessageDlg::setButtonsEnabled(bool enabled)
{
    ok_->setEnabled(enabled);
    cancel_->setEnabled(enabled);
}

void ZMessageDlg::keyPressEvent(QKeyEvent* event)
{
    // Not QDialog's own handling, which would close the dialog on Escape and Return.
    if (keyHandler_)
        keyHandler_(event->key());
    event->accept();
}
