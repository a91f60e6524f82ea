// The browser host: the shell and the software-painted frame behind a few functions the page calls.
#include <emscripten.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <memory>
#include <string>

#include "common/picture.h"
#include "render/frame.h"
#include "shell/shell.h"
#include "tools/replay/recorder.h"
#include "tools/replay/script.h"
#include "web/catalogue.h"
#include "web/painted_rows.h"

namespace {

// Calls into the page (web/site/app.js, window.pelmoraHost).
EM_JS(void, pageOpenDialog, (const char* title, const char* text),
      { window.pelmoraHost.openDialog(UTF8ToString(title), UTF8ToString(text)); });
EM_JS(void, pageDismissDialog, (), { window.pelmoraHost.closeDialog(); });
EM_JS(void, pageWrite, (const char* line, int length), { window.pelmoraHost.write(UTF8ToString(line, length)); });
EM_JS(void, pageQuit, (), { window.pelmoraHost.quit(); });
EM_JS(int, pageNow, (), {
    const t = window.pelmoraHost.now();
    return t[0] * 3600 + t[1] * 60 + t[2];
});

class WebHost : public ShellHost {
public:
    WebHost() : renderer_(blackBackground()) {}

    void openDialog(const char* title, const char* text) override
    {
        pageOpenDialog(title, text);
        // As pelmora-replay does by default: the test hook's and a played link's dialogs close
        // at once, accepted.
        if ((testMode || playing) && !holdDialogs)
            acceptPending_ = true;
    }
    void dismissDialog() override { pageDismissDialog(); }
    void requestRepaint() override { repaintPending_ = true; }
    void requestQuit() override
    {
        quit_ = true;
        pageQuit();
    }
    LocalTime currentTime() override
    {
        const int s = clockSet ? 0 : pageNow();
        const LocalTime t = clockSet ? clock : LocalTime{s / 3600, s / 60 % 60, s % 60};
        // Read by the time dialog for the key being handled: its clock goes before that key.
        recorder.clock(t.hour, t.minute, t.second);
        return t;
    }
    void writeOutput(std::string_view line) override { pageWrite(line.data(), int(line.size())); }

    // What the window does after each event: close an auto-accepted dialog, repaint if asked.
    void settle()
    {
        if (acceptPending_ && shell && shell->dialogOpen()) {
            acceptPending_ = false;
            pageDismissDialog();
            shell->closeDialog(1);
            recorder.dialogClosedByHost(1);
        }
        acceptPending_ = false;
        if (repaintPending_ && shell) {
            repaintPending_ = false;
            std::bitset<PICTURE_HEIGHT> painted;
            renderer_.render([&](Painter& p) {
                PaintedRowsPainter noting(p);
                shell->paint(noting);
                painted = noting.rows;
            });
            // Rows neither this frame nor the one before painted are background in both.
            updateShown(renderer_.frame(), painted | paintedBefore_);
            paintedBefore_ = painted;
            ++serial;
        }
    }

    std::unique_ptr<Shell> shell;
    bool quit_ = false;
    bool testMode = false;
    bool playing = false; // a shared link is being played
    bool holdDialogs = false;
    // The session so far, for the Share button.
    ReplayRecorder recorder;
    bool clockSet = false;
    LocalTime clock{12, 0, 0};
    uint32_t serial = 0;
    // The canvas's copy of the frame, already in its byte order (R, G, B, A: the web build paints
    // so), which the page's ImageData views in place; and the rows [changedTop, changedBottom)
    // that changed in it since the page last drew them (all of them at first).
    Picture shown;
    int changedTop = 0;
    int changedBottom = PICTURE_HEIGHT;

private:
    static const Picture& blackBackground()
    {
        static const auto black = std::make_unique<Picture>();
        for (uint32_t& p : black->pixels)
            p = pixelOf(RGB_BLACK);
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
    // The rows the frame before painted: all of them before the first frame.
    std::bitset<PICTURE_HEIGHT> paintedBefore_ = std::bitset<PICTURE_HEIGHT>().set();
    bool repaintPending_ = true;
    bool acceptPending_ = false;
};

WebHost* host = nullptr;
std::string compiled;

bool running()
{
    return host && host->shell && !host->quit_;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void pelmora_start()
{
    if (host)
        return;
    host = new WebHost();
    useBrowserTranslations();
    host->shell = std::make_unique<Shell>(*host);
    host->requestRepaint();
    host->settle();
}

EMSCRIPTEN_KEEPALIVE void pelmora_set_test_mode(int on)
{
    if (!host)
        return;
    host->testMode = on != 0;
    // As in pelmora-replay, the clock reads 12:00:00 until a script sets it.
    host->clockSet = host->testMode;
}

EMSCRIPTEN_KEEPALIVE void pelmora_hold_dialogs(int on)
{
    if (host)
        host->holdDialogs = on != 0;
}

EMSCRIPTEN_KEEPALIVE void pelmora_set_clock(int hour, int minute, int second)
{
    if (!host)
        return;
    host->clockSet = true;
    host->clock = {hour, minute, second};
}

EMSCRIPTEN_KEEPALIVE void pelmora_key(int code)
{
    if (!running())
        return;
    host->shell->keyPress(code);
    host->recorder.key(code);
    if (!host->quit_)
        host->settle();
}

EMSCRIPTEN_KEEPALIVE void pelmora_tick()
{
    if (!running())
        return;
    host->shell->timerTick();
    host->recorder.tick();
    host->settle();
}

EMSCRIPTEN_KEEPALIVE void pelmora_focus_lost()
{
    if (!running())
        return;
    host->shell->focusLost();
    host->recorder.focusLost();
    host->settle();
}

// A click or tap on the canvas, in picture pixels (the page has taken off its scale).
EMSCRIPTEN_KEEPALIVE void pelmora_click(int x, int y, int secondary)
{
    if (!running())
        return;
    host->shell->click(x, y, secondary != 0);
    host->recorder.click(x, y, secondary != 0);
    if (!host->quit_)
        host->settle();
}

// The page's OK and Cancel buttons.
EMSCRIPTEN_KEEPALIVE void pelmora_dialog_result(int result)
{
    if (!running() || !host->shell->dialogOpen())
        return;
    pageDismissDialog();
    host->shell->closeDialog(result ? 1 : 0);
    host->recorder.dialogClosedByHost(result ? 1 : 0);
    host->settle();
}

// While a shared link plays, its dialogs are answered as pelmora-replay answers them and its
// clock lines set the clock; afterwards the page's own clock is read again.
EMSCRIPTEN_KEEPALIVE void pelmora_set_playing(int on)
{
    if (!host)
        return;
    host->playing = on != 0;
    if (!host->playing) {
        host->clockSet = host->testMode;
        host->holdDialogs = host->testMode ? host->holdDialogs : false;
    }
}

// The session so far as a replay script (what the Share button puts in its link); it includes
// a played link's steps, so sharing again gives the whole game.
EMSCRIPTEN_KEEPALIVE const char* pelmora_recording()
{
    static std::string text;
    text = host ? host->recorder.script() : std::string();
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
    const uint32_t rows = uint32_t(host->changedTop) << 16 | uint32_t(host->changedBottom);
    host->changedTop = PICTURE_HEIGHT;
    host->changedBottom = 0;
    return rows;
}

EMSCRIPTEN_KEEPALIVE uint32_t pelmora_frame_serial()
{
    return host ? host->serial : 0;
}

// A replay script checked as pelmora-replay checks it and turned into one step a line for the
// page's test hook: "k CODE...", "t N", "s NAME" (percent-encoded), "c H M S", "h" / "a"
// (dialogs hold / accept), "p X Y 0|1" (click, rclick), "f" (focus lost); or "error line N: ..." when refused.
EMSCRIPTEN_KEEPALIVE const char* pelmora_script_compile(const char* text)
{
    const ReplayScript script = parseReplayScript(text ? text : "");
    compiled.clear();
    if (!script.error.empty()) {
        compiled = "error " + script.error;
        return compiled.c_str();
    }
    char number[32];
    for (const ReplayStep& step : script.steps) {
        switch (step.kind) {
        case ReplayStep::Key:
            compiled += 'k';
            for (int code : step.keys) {
                std::snprintf(number, sizeof number, " %d", code);
                compiled += number;
            }
            break;
        case ReplayStep::Click:
            std::snprintf(number, sizeof number, "p %d %d %d", step.x, step.y, step.secondary ? 1 : 0);
            compiled += number;
            break;
        case ReplayStep::Tick:
            std::snprintf(number, sizeof number, "t %ld", step.ticks);
            compiled += number;
            break;
        case ReplayStep::Shot:
            compiled += "s ";
            for (unsigned char c : step.file) {
                const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                   c == '.' || c == '-' || c == '_';
                if (plain) {
                    compiled += char(c);
                } else {
                    std::snprintf(number, sizeof number, "%%%02X", c);
                    compiled += number;
                }
            }
            break;
        case ReplayStep::Clock:
            std::snprintf(number, sizeof number, "c %d %d %d", step.hour, step.minute, step.second);
            compiled += number;
            break;
        case ReplayStep::Dialogs:
            compiled += step.holdDialogs ? "h" : "a";
            break;
        case ReplayStep::FocusLost:
            compiled += 'f';
            break;
        }
        compiled += '\n';
    }
    return compiled.c_str();
}

} // extern "C"
