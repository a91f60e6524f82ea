// The browser host: a session whose dialogs, output, clock and play state go to the page, and the canvas's copy of its frames.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/picture.h"
#include "desktop/view/touch_gesture.h"
#include "script/desktop_keys.h"
#include "script/recorder.h"
#include "shell/mo_catalogue.h"
#include "script/session.h"

class WebHost : private SessionHost {
public:
    WebHost();

    Session& session() { return session_; }
    const ReplayRecorder& recorder() const { return recorder_; }

    // The hook's periods by hand; true once no recording plays.
    bool playPeriods(int count);

    // The canvas's copy brought up to the last frame: the rows that changed in it since the last
    // call, as top * 65536 + bottom (bottom excluded; none when bottom <= top).
    uint32_t takeChangedRows();
    // The canvas's copy of the frame, already in its byte order (R, G, B, A: the web build paints
    // so), which the page's ImageData views in place.
    const uint32_t* shownPixels() const { return shown_.pixels; }
    uint32_t serial() const { return serial_; }

    // The test hook's page: the clock reads 12:00:00 until a script sets it, as in pelmora-replay.
    bool testMode = false;
    // The page is played by touch: the help and hints it shows name the on-screen keys (their
    // output lines stay the dialogs' own, as in every host).
    bool touchTexts = false;
    // The finger on the picture, read as the window reads one (and swipes besides).
    TouchGesture touch;
    // Where the page writes a key's name, in the module's heap (never on its small stack).
    char keyName[DESKTOP_KEY_NAME_MAX_BYTES] = {};
    // The text of the last call that answers one (a refusal, the recording), kept for the page to read.
    std::string answer;

private:
    // SessionHost
    void showDialog(const char* titleUtf8, const char* textUtf8, bool buttons) override;
    void dismissDialog() override;
    void quit() override;
    bool localTime(LocalTime& time) override;
    void writeOutput(std::string_view line) override;
    void presentFrame(const Picture& frame, const RowSpans& changed) override;
    void playStateChanged(PlayState state) override;
    bool shot(const ReplayStep& step, const Picture& frame) override;

    // Whether row y of the frame is the canvas's copy's.
    bool sameRow(const Picture& frame, int y) const;

    ReplayRecorder recorder_;

public:
    // The catalogue the page chose (pelmora_use_catalogue), for the dialogs and the page's texts;
    // empty, and the built-in texts with it, until then or when refused. Declared before the
    // session, which is handed it when it is made.
    MoCatalogue catalogue;

private:
    Session session_;
    // The canvas's copy, and the rows where frames since it was taken may differ from it; it is
    // brought up to date only when the page draws, so a script played at once compares no rows.
    Picture shown_;
    std::bitset<PICTURE_HEIGHT> changedSinceShown_;
    const Picture* frame_ = nullptr;
    // The rows [changedTop_, changedBottom_) that changed in the copy since the page last drew
    // them (all of them at first).
    int changedTop_ = 0;
    int changedBottom_ = PICTURE_HEIGHT;
    uint32_t serial_ = 0;
};
