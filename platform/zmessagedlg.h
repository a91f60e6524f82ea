// ZMessageDlg: the framework's message dialog with a title, a text, a key line and OK / Cancel buttons, in the dialogs' language.
#pragma once

#include <QDialog>
#include <functional>

// Shown without a modal loop. Keys do not close it by themselves: each key press goes to the
// key handler (the window passes it on to the shell, which answers the dialog). The buttons
// and the window manager close it as QDialog does: finished(1) for OK, finished(0) otherwise.
class ZMessageDlg : public QDialog {
public:
    ZMessageDlg(const QString& title, const QString& text, QWidget* parent);
    void setKeyHandler(std::function<void(int qtKey)> handler) { keyHandler_ = std::move(handler); }
    // While a recording plays, its own keys answer the dialog: the buttons do nothing then.
    void setButtonsEnabled(bool enabled);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(int qtKey)> keyHandler_;
    QWidget* ok_ = nullptr;
    QWidget* cancel_ = nullptr;
};
