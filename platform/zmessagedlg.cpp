// The message dialog: title, text, a one-line key hint and two buttons; key presses go to its handler.
#include "platform/zmessagedlg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "desktop/window_dialog_texts.h"

namespace {

// The smallest font the dialog shrinks to where a language's lines do not fit at the normal one,
// in the screen's own pixels, so a desktop scale factor lets the logical size go lower.
constexpr qreal SMALLEST_DEVICE_PIXELS = 8.0;
constexpr qreal POINT_SIZE_STEP = 0.5;

qreal smallestPointSize(const QWidget& widget)
{
    const qreal ratio = std::max<qreal>(1.0, widget.devicePixelRatioF());
    const qreal dpi = widget.logicalDpiY() > 0 ? widget.logicalDpiY() : 96;
    return SMALLEST_DEVICE_PIXELS / ratio * 72.0 / dpi;
}

// A button as narrow as its label at the present font allows (the style's usual least width is
// wider than a small window's dialog can give two of them).
void narrowTo(QPushButton& button)
{
    const QFontMetrics metrics(button.font());
    button.setMinimumWidth(std::min(button.sizeHint().width(), metrics.horizontalAdvance(button.text()) + 2 * metrics.height()));
}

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

ZMessageDlg::ZMessageDlg(const QString& title, const QString& text, QWidget* parent, const WindowDialogTexts& texts) : QDialog(parent)
{
    setModal(false);
    setWindowTitle(title);
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    // Every line wraps, so a long title, text or key line in any language shows whole within the
    // dialog's width.
    auto* heading = new QLabel(title, this);
    heading_ = heading;
    heading->setWordWrap(true);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* body = new QLabel(text, this);
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::NoTextInteraction);
    auto* hint = new QLabel(QString::fromUtf8(texts.keyLine), this);
    hint->setObjectName(QStringLiteral("keyLine"));
    hint->setWordWrap(true);
    // In the normal text colour: the disabled one is too faint to read against the dialog.
    hint->setTextInteractionFlags(Qt::NoTextInteraction);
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
    if (parent)
        fitWithin(parent->window()->size());
    else
        setMaximumWidth(480);
}

bool ZMessageDlg::layOutWithin(QSize area, QSize& size)
{
    QLayout* box = layout();
    box->invalidate();
    box->activate();
    const QSize least = box->minimumSize();
    const int width = std::min(area.width(), std::max(least.width(), box->sizeHint().width()));
    const int height = std::max(least.height(), box->totalHeightForWidth(width));
    size = QSize(width, height);
    return least.width() <= area.width() && height <= area.height();
}

void ZMessageDlg::fitWithin(QSize area)
{
    area = area.expandedTo(QSize(1, 1));
    const QFont normal = QApplication::font(this);
    qreal points = normal.pointSizeF() > 0 ? normal.pointSizeF() : 9.0;
    const qreal smallest = std::min(points, smallestPointSize(*this));
    QSize size;
    for (;;) {
        QFont font = normal;
        if (points != normal.pointSizeF())
            font.setPointSizeF(points);
        setFont(font);
        font.setBold(true);
        heading_->setFont(font);
        for (QPushButton* button : findChildren<QPushButton*>())
            narrowTo(*button);
        if (layOutWithin(area, size) || points - POINT_SIZE_STEP < smallest)
            break;
        points -= POINT_SIZE_STEP;
    }
    setMinimumSize(0, 0);
    setMaximumSize(area);
    resize(size.boundedTo(area));
}

void ZMessageDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // Over the middle of the game's window, the window manager's frame inside it where it fits.
    const QWidget* game = parent->window();
    const QSize frame = frameGeometry().size() - size();
    const QSize gameFrame = game->frameGeometry().size() - game->size();
    const QSize decorations = frame.isValid() && !frame.isEmpty() ? frame : gameFrame;
    const QSize room = (game->size() - decorations).expandedTo(game->size() / 2);
    if (width() > room.width() || height() > room.height())
        fitWithin(room);
    const QPoint corner = game->mapToGlobal(QPoint(0, 0));
    const QSize outside = size() + decorations;
    move(corner + QPoint(std::max(0, (game->width() - outside.width()) / 2), std::max(0, (game->height() - outside.height()) / 2)));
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
