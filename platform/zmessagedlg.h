// ZMessageDlg: the framework's message dialog with a title, a text, a key line and OK / Cancel buttons, in the dialogs' language.
#pragma once

#include <QDialog>
#include <functional>

#include "desktop/window_dialog_texts.h"

class QLabel;

// Shown without a modal loop. Keys do not close it by themselves: each key press goes to the
// key handler (the window passes it on to the shell, which answers the dialog). The buttons
// and the window manager close it as QDialog does: finished(1) for OK, finished(0) otherwise.
// With a parent it is shown over the parent's window and no larger than it: the lines wrap
// and, where they still do not fit, the font gets smaller.
class ZMessageDlg : public QDialog {
    Q_OBJECT
public:
    // `texts`: the key line and the buttons in the dialogs' language (the built-in Chinese by default).
    ZMessageDlg(const QString& title, const QString& text, QWidget* parent,
                const WindowDialogTexts& texts = windowDialogTexts(nullptr));
    void setKeyHandler(std::function<void(int qtKey)> handler) { keyHandler_ = std::move(handler); }
    // While a recording plays, its own keys answer the dialog: the buttons do nothing then.
    void setButtonsEnabled(bool enabled);
    // Sizes the dialog to fit within area (its own size, decorations left out), with the
    // largest font from the application's down that shows every line whole.
    void fitWithin(QSize area);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The size the dialog takes at its present font within area; false where it cannot fit.
    bool layOutWithin(QSize area, QSize& size);

    std::function<void(int qtKey)> keyHandler_;
    QLabel* heading_ = nullptr;
    QWidget* ok_ = nullptr;
    QWidget* cancel_ = nullptr;
};
