// ZMessageDlg: the framework's modal message dialog with a title and a text.
#pragma once

#include <QDialog>

class ZMessageDlg : public QDialog {
public:
    static constexpr int MessageDlgType = 2;
    ZMessageDlg(const QString& title, const QString& text, int type, int timeout, QWidget* parent,
                const char* name, bool modal, Qt::WindowFlags flags);

protected:
    // Return, Enter, Space (joystick centre) and F9 (left soft key) accept;
    // F11 (right soft key) and Escape reject; F2 (hang-up) rejects and ends the program.
    void keyPressEvent(QKeyEvent* event) override;
};
