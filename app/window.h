// MyZKbMain: the one window; hands keys, ticks, clicks and dialog closes to its session and shows its frames.
// Its parts by job: window.cpp (the SessionHost part), window_ticks.cpp, window_input.cpp and
// window_paint.cpp.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "desktop/view/picture_placement.h"
#include "desktop/view/touch_gesture.h"
#include "desktop/view/upscale.h"
#include "platform/zmainwidget.h"
#include "platform/zmessagedlg.h"
#include "script/recorder.h"
#include "script/script.h"
#include "script/session.h"

class MyZKbMain : public ZKbMainWidget, private SessionHost {
    Q_OBJECT
public:
    // `translation`: the dialogs' lookup handed to the shell (null: built-in texts).
    explicit MyZKbMain(const TextCatalogue* translation = nullptr);
    ~MyZKbMain() override;

    // Every event handed to the shell from now on goes to `recorder` too (pelmora --record).
    void recordTo(ReplayRecorder* recorder) { session_->recordTo(recorder); }
    // Shows a recording at real speed (the one script player, paced): its ticks replace the
    // timer's, Space (or Enter) pauses and resumes, Right skips ten seconds, Escape stops; then
    // the player goes on from there.
    void play(ReplayScript script) { session_->play(std::move(script), true); }
    bool playing() const { return session_->playing(); }

protected:
    bool event(QEvent* event) override; // touch: a tap clicks, a long press is the secondary click
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int TICK_MS = 100;

    // SessionHost
    void showDialog(const char* titleUtf8, const char* textUtf8, bool buttons) override;
    void dismissDialog() override;
    void quit() override;
    bool localTime(LocalTime& time) override;
    void writeOutput(std::string_view line) override;
    void presentFrame(const Picture& frame, const RowSpans& changed) override;
    void stopTicks(uint64_t quiet) override;
    uint64_t restartTicks() override;
    void playStateChanged(PlayState state) override;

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

    // The window's device pixels: the frame, scaled, and the letterbox, copied to the screen as
    // they are; at scale 1 with no letterbox, an image over the session's frame itself.
    QImage view_;
    bool viewIsFrame_ = false;
    const TextCatalogue* translation_; // the dialogs' language, for the window's own dialog texts too
    std::unique_ptr<Session> session_;
    QPointer<ZMessageDlg> dialog_; // the open dialog, at most one
    TouchGesture touch_;
    QTimer longPress_;             // single shot, TOUCH_LONG_PRESS_MS from a finger's touch
    // While a tick is handled, the areas its frames changed: painted before the tick returns (no
    // second trip through the event loop for them).
    bool inTimerEvent_ = false;
    QRegion tickDirty_;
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
};
