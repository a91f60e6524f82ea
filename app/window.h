// MyZKbMain: the one window; forwards keys, ticks, paints and dialog closes to the shell.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <memory>

#include "platform/frame.h"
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
    void stopTicks(uint64_t quiet) override;
    uint64_t restartTicks() override;

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyScale();
    void forwardKey(int qtKey);
    void dialogFinished(int result);
    void pauseIfNoWindowActive();
    void renderPendingFrame(const QRegion& beingPainted);

    std::unique_ptr<FrameRenderer> renderer_;
    // The picture on the screen: each new frame is compared with it and only what changed is sent.
    std::unique_ptr<Picture> shown_;
    std::unique_ptr<Shell> shell_;
    QPointer<ZMessageDlg> dialog_; // the open dialog, at most one
    bool framePending_ = true;
    bool renderPosted_ = false; // a render event is on its way
    // The 100 ms tick. While the shell is quiet it waits for the first tick that may change
    // something (or stands still until input); the clock keeps the ticks' phase.
    QBasicTimer tickTimer_;
    QElapsedTimer tickClock_;
    qint64 lastTickAt_ = 0;     // when the last tick was due, on tickClock_
    bool ticksStopped_ = false; // since the shell's stopTicks, until its restartTicks
    uint64_t ticksLeftOut_ = 0; // while stopped: the quiet ticks the timer waits through
    bool inTick_ = false;       // the shell is handling a tick of the timer
    bool offPace_ = false;      // the timer's present interval is not TICK_MS
    bool quitting_ = false;
    int scale_ = 1;
};
