// MyZKbMain: the one window; forwards keys, ticks and paints to the shell.
#pragma once

#include <memory>

#include "app/shell.h"
#include "platform/frame.h"
#include "platform/zmainwidget.h"

class MyZKbMain : public ZKbMainWidget, public ShellHost {
    Q_OBJECT
public:
    MyZKbMain();
    ~MyZKbMain() override;

    // ShellHost
    int runDialog(const char* titleUtf8, const char* textUtf8) override;
    void requestRepaint() override;
    void requestQuit() override;
    LocalTime currentTime() override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyScale();

    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<Shell> shell_;
    bool framePending_ = true;
    bool quitting_ = false;
    int scale_ = 1;
};
