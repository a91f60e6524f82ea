// The browser host: the shell, its session feed and the one script player behind a few functions the page calls.
#include <emscripten.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>

#include "common/picture.h"
#include "render/frame.h"
#include "render/painted_rows.h"
#include "script/desktop_keys.h"
#include "script/output_line.h"
#include "script/player.h"
#include "script/recorder.h"
#include "script/script.h"
#include "script/session_feed.h"
#include "shell/shell.h"
#include "web/catalogue.h"

namespace {

// Calls into the page (web/site/app.js, window.pelmoraHost).
EM_JS(void, pageOpenDialog, (const char* title, const char* text, const char* line), {
    window.pelmoraHost.openDialog(UTF8ToString(title), UTF8ToString(text), UTF8ToString(line));
});
EM_JS(void, pageDismissDialog, (), { window.pelmoraHost.closeDialog(); });
EM_JS(void, pageWrite, (const char* line, int length), { window.pelmoraHost.write(UTF8ToString(line, length)); });
EM_JS(void, pageQuit, (), { window.pelmoraHost.quit(); });
EM_JS(void, pageShot, (const char* file), { window.pelmoraHost.shot(UTF8ToString(file)); });
// 0: no recording plays, 1: one plays, 2: it is paused.
EM_JS(void, pagePlayState, (int state), { window.pelmoraHost.playState(state); });
EM_JS(int, pageNow, (), {
    const t = window.pelmoraHost.now();
    return t[0] * 3600 + t[1] * 60 + t[2];
});

class WebHost : public ShellHost, public ScriptPlayer::Target {
public:
    WebHost() : renderer_(blackBackground()), shell_(*this, browserTranslation()), feed_(shell_, *this)
    {
        // The session so far, for the Share button (a played link's steps included).
        feed_.recordTo(&recorder_);
        requestRepaint();
        settle();
    }

    // ShellHost
    void openDialog(const char* title, const char* text) override
    {
        pageOpenDialog(title, text, dialogOutputLine(title, text).c_str());
        feed_.dialogOpened();
    }
    void dismissDialog() override { pageDismissDialog(); }
    void requestRepaint() override { repaintPending_ = true; }
    void requestQuit() override
    {
        // A playing recording ends with it (the player sees the feed's end).
        feed_.quitRequested();
        pageQuit();
    }
    LocalTime currentTime() override
    {
        // A played script's clock (the test hook's from the start, 12:00:00 until one is set).
        LocalTime t = feed_.playedClock();
        if (!testMode && !player_) {
            const int s = pageNow();
            t = {s / 3600, s / 60 % 60, s % 60};
        }
        feed_.clockRead(t);
        return t;
    }
    void writeOutput(std::string_view line) override { pageWrite(line.data(), int(line.size())); }

    // ScriptPlayer::Target: the feed's, then the picture brought up to date as after a live event.
    void playKey(int code, bool answerDialog) override { feed_.playKey(code, answerDialog), settle(); }
    void playClick(int x, int y, bool secondary) override { feed_.click(x, y, secondary), settle(); }
    void playTick() override { feed_.tick(), settle(); }
    void playFocusLost() override { feed_.focusLost(), settle(); }
    void playClock(int hour, int minute, int second) override { feed_.playClock(hour, minute, second); }
    bool playShot(const ReplayStep& step) override
    {
        pageShot(step.file.c_str());
        return true;
    }
    bool playEnded() override { return feed_.ended(); }

    // Live input: to the player's controls while a recording plays, else to the feed.
    void key(int code)
    {
        if (player_) {
            player_->control(code, *this);
            afterPlaying();
            return;
        }
        feed_.key(code);
        settle();
    }
    void click(int x, int y, bool secondary)
    {
        if (!player_)
            feed_.click(x, y, secondary), settle();
    }
    void focusLost()
    {
        if (!player_)
            feed_.focusLost(), settle();
    }
    void dialogResult(int result)
    {
        // A playing recording answers its dialogs with its own keys.
        if (player_ || !shell_.dialogOpen())
            return;
        pageDismissDialog();
        feed_.dialogClosedByHost(result);
        settle();
    }
    bool dialogOpen() const { return shell_.dialogOpen(); }
    void tick()
    {
        feed_.tick();
        settle();
    }
    // The page's 100 ms period: a period of the playing recording, else a tick of the game.
    void period()
    {
        if (!player_) {
            tick();
            return;
        }
        player_->period(*this);
        afterPlaying();
    }
    // The hook's periods by hand; true once no recording plays.
    bool playPeriods(int count)
    {
        for (int i = 0; i < count && player_; ++i)
            period();
        return !player_;
    }

    // A script: parsed, then played paced (from now on, a period at a time) or all at once.
    std::string play(std::string_view text, bool paced)
    {
        ReplayScript script = parseReplayScript(text);
        if (!script.error.empty())
            return script.error;
        if (feed_.ended())
            return "the game has ended";
        if (paced) {
            player_ = std::make_unique<ScriptPlayer>(std::move(script));
            player_->start(*this);
        } else {
            ScriptPlayer(std::move(script)).runAll(*this);
        }
        afterPlaying();
        return {};
    }

    bool ended() const { return feed_.ended(); }

    // The canvas's copy made the frame's. Rows that no frame since the copy was taken painted, nor
    // the frame it was taken from, are background in both.
    void syncShown()
    {
        updateShown(renderer_.frame(), paintedSinceShown_ | paintedInShown_);
        paintedInShown_ = paintedLast_;
        paintedSinceShown_.reset();
    }
    const ReplayRecorder& recorder() const { return recorder_; }
    bool testMode = false;
    uint32_t serial = 0;
    // The canvas's copy of the frame, already in its byte order (R, G, B, A: the web build paints
    // so), which the page's ImageData views in place; and the rows [changedTop, changedBottom)
    // that changed in it since the page last drew them (all of them at first).
    Picture shown;
    int changedTop = 0;
    int changedBottom = PICTURE_HEIGHT;

private:
    // What the window does after each event: repaint if asked. The canvas's copy is brought up to
    // date only when the page draws (syncShown), so a script played at once compares no rows.
    void settle()
    {
        if (!repaintPending_ || feed_.ended())
            return;
        repaintPending_ = false;
        std::bitset<PICTURE_HEIGHT> painted;
        renderer_.render([&](Painter& p) {
            PaintedRowsPainter noting(p);
            shell_.paint(noting);
            painted = noting.rows;
        });
        paintedSinceShown_ |= painted;
        paintedLast_ = painted;
        ++serial;
    }
    // The page's message follows the player's state; a finished one is let go.
    void afterPlaying()
    {
        if (player_ && player_->finished())
            player_.reset();
        const int state = !player_ ? 0 : player_->paused() ? 2 : 1;
        if (state != shownState_)
            pagePlayState(shownState_ = state);
    }
    static const Picture& blackBackground()
    {
        static const auto black = std::make_unique<Picture>();
        // The web build's wide fill (web/wide_fill.cpp), not a loop run once by the engine's first,
        // unoptimised compile.
        static_assert(sizeof(wchar_t) == sizeof(uint32_t));
        std::wmemset(reinterpret_cast<wchar_t*>(black->pixels), wchar_t(pixelOf(RGB_BLACK)), std::size(black->pixels));
        return *black;
    }
    // Whether row y of the frame is the canvas's, two pixels a compare (emscripten's memcmp goes
    // a byte at a time).
    bool sameRow(const Picture& frame, int y) const
    {
        const uint32_t* a = frame.row(y);
        const uint32_t* b = shown.row(y);
        uint64_t differ = 0;
        for (int x = 0; x < PICTURE_WIDTH; x += 2) {
            uint64_t p, q;
            std::memcpy(&p, a + x, sizeof p);
            std::memcpy(&q, b + x, sizeof q);
            differ |= p ^ q;
        }
        return differ == 0;
    }
    // Copies the rows from the first to the last that differ, among the `candidates`, into the
    // canvas's copy.
    void updateShown(const Picture& frame, const std::bitset<PICTURE_HEIGHT>& candidates)
    {
        constexpr size_t rowBytes = sizeof(uint32_t) * PICTURE_WIDTH;
        int top = 0;
        while (top < PICTURE_HEIGHT && (!candidates[size_t(top)] || sameRow(frame, top)))
            ++top;
        if (top == PICTURE_HEIGHT)
            return;
        int bottom = PICTURE_HEIGHT;
        while (!candidates[size_t(bottom - 1)] || sameRow(frame, bottom - 1))
            --bottom;
        std::memcpy(shown.row(top), frame.row(top), rowBytes * size_t(bottom - top));
        changedTop = std::min(changedTop, top);
        changedBottom = std::max(changedBottom, bottom);
    }

    FrameRenderer renderer_;
    // The rows painted by the frame the canvas's copy was taken from (all of them before the
    // first copy), by the frames since, and by the last frame.
    std::bitset<PICTURE_HEIGHT> paintedInShown_ = std::bitset<PICTURE_HEIGHT>().set();
    std::bitset<PICTURE_HEIGHT> paintedSinceShown_;
    std::bitset<PICTURE_HEIGHT> paintedLast_;
    bool repaintPending_ = true;
    Shell shell_;
    SessionFeed feed_;
    ReplayRecorder recorder_;
    std::unique_ptr<ScriptPlayer> player_;
    int shownState_ = 0;
};

WebHost* host = nullptr;

bool running()
{
    return host && !host->ended();
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void pelmora_start()
{
    if (host)
        return;
    host = new WebHost();
}

// The test hook's page: the clock reads 12:00:00 until a script sets it, as in pelmora-replay.
EMSCRIPTEN_KEEPALIVE void pelmora_set_test_mode(int on)
{
    if (host)
        host->testMode = on != 0;
}

EMSCRIPTEN_KEEPALIVE void pelmora_key(int code)
{
    if (running())
        host->key(code);
}

// A desktop key by its KeyboardEvent.key name, through the one desktop key table and its Ctrl
// rule; a repeat is not handed on while a dialog shows. 1 when it is one of the handset's keys,
// which the page keeps from the browser.
EMSCRIPTEN_KEEPALIVE int pelmora_desktop_key(const char* name, int control, int shift, int repeat)
{
    const DesktopKey key = handsetKeyFromDesktop(name ? name : "", control != 0, shift != 0);
    if (key.code != 0 && running() && !(repeat && host->dialogOpen()))
        host->key(key.code);
    return key.handsetKey ? 1 : 0;
}

// The handset code the table gives (the page's check that its keys map as the window's do).
EMSCRIPTEN_KEEPALIVE int pelmora_desktop_key_code(const char* name, int control, int shift)
{
    return handsetKeyFromDesktop(name ? name : "", control != 0, shift != 0).code;
}

// The test hook's live tick, and the page's 100 ms period (a playing recording's, else a tick).
EMSCRIPTEN_KEEPALIVE void pelmora_tick()
{
    if (running())
        host->tick();
}

EMSCRIPTEN_KEEPALIVE void pelmora_period()
{
    if (running())
        host->period();
}

EMSCRIPTEN_KEEPALIVE int pelmora_play_periods(int count)
{
    return running() ? host->playPeriods(count) : 1;
}

EMSCRIPTEN_KEEPALIVE void pelmora_focus_lost()
{
    if (running())
        host->focusLost();
}

// A click or tap on the canvas, in picture pixels (the page has taken off its scale).
EMSCRIPTEN_KEEPALIVE void pelmora_click(int x, int y, int secondary)
{
    if (running())
        host->click(x, y, secondary != 0);
}

// The page's OK and Cancel buttons.
EMSCRIPTEN_KEEPALIVE void pelmora_dialog_result(int result)
{
    if (running())
        host->dialogResult(result ? 1 : 0);
}

// A script of `length` bytes the page put in the heap: played paced (a Share link: one tick a
// period, with pause, skip and stop) or all at once (the test hook, a session taken up again);
// then live play goes on. "" when it plays, else the one line that refuses it.
EMSCRIPTEN_KEEPALIVE const char* pelmora_play(const char* text, int length, int paced)
{
    static std::string error;
    if (!host)
        error = "the game is not loaded";
    else if (!text || length < 0)
        error = "no script";
    else
        error = host->play(std::string_view(text, std::size_t(length)), paced != 0);
    return error.c_str();
}

// The session so far as a replay script (what the Share button puts in its link).
EMSCRIPTEN_KEEPALIVE const char* pelmora_recording()
{
    static std::string text;
    text = host ? host->recorder().script() : std::string();
    return text.c_str();
}

// The picture the canvas shows, W x H x 4 bytes R, G, B, A, at a fixed place in the module's memory.
EMSCRIPTEN_KEEPALIVE const uint32_t* pelmora_frame_rgba()
{
    return host ? host->shown.pixels : nullptr;
}

// The rows that changed since the last call, as top * 65536 + bottom (bottom excluded; none when
// bottom <= top): what the page hands to putImageData.
EMSCRIPTEN_KEEPALIVE uint32_t pelmora_frame_changed_rows()
{
    if (!host)
        return 0;
    host->syncShown();
    const uint32_t rows = uint32_t(host->changedTop) << 16 | uint32_t(host->changedBottom);
    host->changedTop = PICTURE_HEIGHT;
    host->changedBottom = 0;
    return rows;
}

EMSCRIPTEN_KEEPALIVE uint32_t pelmora_frame_serial()
{
    return host ? host->serial : 0;
}

} // extern "C"
