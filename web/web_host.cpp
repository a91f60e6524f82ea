// The browser host: the session's requests as calls into the page, and the rows of each frame the canvas needs.
#include "web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <memory>

#include "script/output_line.h"
#include "shell/dialogs.h"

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

std::unique_ptr<Picture> blackBackground()
{
    auto black = std::make_unique<Picture>();
    // The web build's wide fill (web/wide_fill.cpp), not a loop run once by the engine's first,
    // unoptimised compile.
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    std::wmemset(reinterpret_cast<wchar_t*>(black->pixels), wchar_t(pixelOf(RGB_BLACK)), std::size(black->pixels));
    return black;
}

} // namespace

WebHost::WebHost() : session_(*this, blackBackground(), &catalogue)
{
    // The session so far, for the Share button (a played link's steps included).
    session_.recordTo(&recorder_);
    changedSinceShown_.set();
    session_.start();
}

void WebHost::showDialog(const char* title, const char* text, bool)
{
    const char* shown = touchTexts ? touchTextOf(Translator(&catalogue), text) : text;
    pageOpenDialog(title, shown, dialogOutputLine(title, text).c_str());
}

void WebHost::dismissDialog()
{
    pageDismissDialog();
}

void WebHost::quit()
{
    pageQuit();
}

bool WebHost::localTime(LocalTime& time)
{
    if (testMode)
        return false;
    const int s = pageNow();
    time = {s / 3600, s / 60 % 60, s % 60};
    return true;
}

void WebHost::writeOutput(std::string_view line)
{
    pageWrite(line.data(), int(line.size()));
}

void WebHost::playStateChanged(PlayState state)
{
    pagePlayState(state == PlayState::None ? 0 : state == PlayState::Playing ? 1 : 2);
}

bool WebHost::shot(const ReplayStep& step, const Picture&)
{
    pageShot(step.file.c_str());
    return true;
}

// Only the rows are noted: the copy is brought up to date when the page draws.
void WebHost::presentFrame(const Picture& frame, const RowSpans& changed)
{
    frame_ = &frame;
    for (int y = changed.firstRow; y < changed.endRow; ++y)
        if (changed.left[y] < changed.right[y])
            changedSinceShown_.set(size_t(y));
    ++serial_;
}

bool WebHost::playPeriods(int count)
{
    for (int i = 0; i < count && session_.playing() && !session_.ended(); ++i)
        session_.period();
    return !session_.playing();
}

// Two pixels a compare (emscripten's memcmp goes a byte at a time).
bool WebHost::sameRow(const Picture& frame, int y) const
{
    const uint32_t* a = frame.row(y);
    const uint32_t* b = shown_.row(y);
    uint64_t differ = 0;
    for (int x = 0; x < PICTURE_WIDTH; x += 2) {
        uint64_t p, q;
        std::memcpy(&p, a + x, sizeof p);
        std::memcpy(&q, b + x, sizeof q);
        differ |= p ^ q;
    }
    return differ == 0;
}

// Copies the rows from the first to the last that differ, among those the frames since the last
// copy changed, into the canvas's copy.
uint32_t WebHost::takeChangedRows()
{
    if (frame_ && changedSinceShown_.any()) {
        const Picture& frame = *frame_;
        int top = 0;
        while (top < PICTURE_HEIGHT && (!changedSinceShown_[size_t(top)] || sameRow(frame, top)))
            ++top;
        if (top < PICTURE_HEIGHT) {
            int bottom = PICTURE_HEIGHT;
            while (!changedSinceShown_[size_t(bottom - 1)] || sameRow(frame, bottom - 1))
                --bottom;
            std::memcpy(shown_.row(top), frame.row(top), sizeof(uint32_t) * PICTURE_WIDTH * size_t(bottom - top));
            changedTop_ = std::min(changedTop_, top);
            changedBottom_ = std::max(changedBottom_, bottom);
        }
        changedSinceShown_.reset();
    }
    const uint32_t rows = uint32_t(changedTop_) << 16 | uint32_t(changedBottom_);
    changedTop_ = PICTURE_HEIGHT;
    changedBottom_ = 0;
    return rows;
}
