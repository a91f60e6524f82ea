// MyZKbMain: the one window; forwards keys, ticks, paints and dialog closes to the shell.
#pragma once

#include <QPointer>
#include <QTimer>
#include <memory>

#include "platform/touch_gesture.h"
#include "render/frame.h"
#include "platform/zmainwidget.h"
#include "platform/zmessagedlg.h"
#include "shell/shell.h"

class MyZKbMain : public ZKbMainWidget, public ShellHost {
    Q_OBJECT
public:
    MyZKbMain();
    ~MyZKbMain() override;

    // ShellHost
    void openDialog(const char* titleUtf8, const char* textUtf8) override;
    void dismissDialog() override;
    void requestRepaint() override;
    void requestQuit() override;
    LocalTime currentTime() override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override; // touch: a tap clicks, a long press is the secondary click
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyScale();
    void forwardKey(int qtKey);
    void forwardHandsetKey(int handsetKeyCode);
    void clickAt(int windowX, int windowY, bool secondary);
    bool touchEvent(QEvent* event);
    void dialogFinished(int result);
    void pauseIfNoWindowActive();

    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<Shell> shell_;
    QPointer<ZMessageDlg> dialog_; // the open dialog, at most one
    TouchGesture touch_;
    QTimer longPress_;             // single shot, TOUCH_LONG_PRESS_MS from a finger's touch
    bool framePending_ = true;
    bool quitting_ = false;
    int scale_ = 1;
};
