// MyZKbMain: the one window; forwards keys, ticks, paints and dialog closes to the shell, recording or playing them.
// Its parts by job: window.cpp (the ShellHost part), window_ticks.cpp, window_input.cpp,
// window_paint.cpp and window_playback.cpp.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "desktop/view/frame_changes.h"
#include "desktop/view/picture_placement.h"
#include "desktop/view/touch_gesture.h"
#include "desktop/view/upscale.h"
#include "platform/zmainwidget.h"
#include "platform/zmessagedlg.h"
#include "render/frame.h"
#include "script/player.h"
#include "script/recorder.h"
#include "script/session_feed.h"
#include "shell/shell.h"

class MyZKbMain : public ZKbMainWidget, public ShellHost {
    Q_OBJECT
public:
    // `translation`: the dialogs' lookup handed to the shell (null: built-in texts).
    explicit MyZKbMain(TranslateFunction translation = nullptr);
    ~MyZKbMain() override;

    // ShellHost
    void openDialog(const char* titleUtf8, const char* textUtf8) override;
    void dismissDialog() override;
    void requestRepaint() override;
    void requestQuit() override;
    LocalTime currentTime() override;
    void stopTicks(uint64_t quiet) override;
    uint64_t restartTicks() override;

    // Every event handed to the shell from now on goes to `recorder` too (pelmora --record).
    void recordTo(ReplayRecorder* recorder) { feed_->recordTo(recorder); }
    // Shows a recording at real speed (the one script player, paced): its ticks replace the
    // timer's, Space (or Enter) pauses and resumes, Right skips ten seconds, Escape stops; then
    // the player goes on from there.
    void play(ReplayScript script);
    bool playing() const { return player_ != nullptr; }

protected:
    bool event(QEvent* event) override; // the posted render; touch: a tap clicks, a long press is the secondary click
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int TICK_MS = 100;
    static QEvent::Type renderEventType();

    void applyScale();
    void forwardKey(int qtKey);
    void forwardHandsetKey(int handsetKeyCode);
    // A click at a logical point of the window, to the picture pixel under it.
    void clickAt(QPointF at, bool secondary);
    PicturePlacement devicePlacement() const;
    bool fitView();
    WindowPixels viewPixels();
    bool touchEvent(QEvent* event);
    void dialogFinished(int result);
    void pauseIfNoWindowActive();
    void renderPendingFrame(const QRegion& beingPainted, bool now);

    void stopPlaying();

    std::unique_ptr<FrameRenderer> renderer_;
    // The picture on the screen: each new frame is compared with it and only what changed is sent.
    std::unique_ptr<Picture> shown_;
    // The last frame's drawing calls: only where the next one's differ can its pixels.
    FrameChanges frameChanges_;
    // The window's device pixels: the picture shown, scaled, and the letterbox, copied to the
    // screen as they are.
    QImage view_;
    std::unique_ptr<Shell> shell_;
    // Every event to the shell and the recorder; a playing recording's target.
    std::unique_ptr<SessionFeed> feed_;
    QPointer<ZMessageDlg> dialog_; // the open dialog, at most one
    TouchGesture touch_;
    QTimer longPress_;             // single shot, TOUCH_LONG_PRESS_MS from a finger's touch
    bool framePending_ = true;
    bool renderPosted_ = false; // a render event is on its way
    bool renderOnReturn_ = false; // a tick is being handled: its frame is rendered when it returns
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
    std::unique_ptr<ScriptPlayer> player_;
};
