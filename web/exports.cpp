// The functions the page calls: the one web host's session behind a C interface.
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>
#include <string>
#include <string_view>

#include "desktop/language_choice.h"
#include "desktop/view/device_pixels.h"
#include "desktop/view/picture_placement.h"
#include "script/desktop_keys.h"
#include "script/script.h"
#include "web/page_texts.h"
#include "web/web_host.h"

namespace {

// The name the page wrote, or none (code 0) when it said a length no key's name has.
DesktopKey keyNamed(const WebHost* host, int length, int control, int shift)
{
    if (!host || length < 0 || length > DESKTOP_KEY_NAME_MAX_BYTES)
        return {};
    return handsetKeyFromDesktop(std::string_view(host->keyName, std::size_t(length)), control != 0, shift != 0);
}

bool running(WebHost* host)
{
    return host && !host->session().ended();
}

// A text the page reads at once: kept in the host until its next such answer.
const char* answer(WebHost* host, std::string text)
{
    if (!host)
        return "";
    host->answer = std::move(text);
    return host->answer.c_str();
}

} // namespace

// Every call but the few that need no game takes the game the page started (its handle): the
// module keeps no game of its own, so a page could hold two.
extern "C" {

// A game on its menu, for the page to hand to every call below.
EMSCRIPTEN_KEEPALIVE WebHost* pelmora_start()
{
    return new WebHost();
}

// The test hook's page: the clock reads 12:00:00 until a script sets it, as in pelmora-replay.
EMSCRIPTEN_KEEPALIVE void pelmora_set_test_mode(WebHost* host, int on)
{
    if (host)
        host->testMode = on != 0;
}

// The page is played by touch (1) or with a keyboard (0): which keys the help and hints name.
EMSCRIPTEN_KEEPALIVE void pelmora_set_touch_texts(WebHost* host, int touch)
{
    if (host)
        host->touchTexts = touch != 0;
}

EMSCRIPTEN_KEEPALIVE void pelmora_key(WebHost* host, int code)
{
    if (running(host))
        host->session().key(code);
}

// Where the page writes a key's name (KeyboardEvent.key's UTF-8) before the two calls below, and
// how many bytes it may take; a longer name is no key's, and the page ignores it.
EMSCRIPTEN_KEEPALIVE char* pelmora_key_name_buffer(WebHost* host)
{
    return host ? host->keyName : nullptr;
}

EMSCRIPTEN_KEEPALIVE int pelmora_key_name_capacity()
{
    return DESKTOP_KEY_NAME_MAX_BYTES;
}

// The desktop key whose name of `length` bytes the page wrote, through the one desktop key table
// and its Ctrl rule; a repeat is not handed on while a dialog shows. 1 when it is one of the
// handset's keys, which the page keeps from the browser.
EMSCRIPTEN_KEEPALIVE int pelmora_desktop_key(WebHost* host, int length, int control, int shift, int repeat)
{
    const DesktopKey key = keyNamed(host, length, control, shift);
    if (key.code != 0 && running(host) && !(repeat && host->session().dialogOpen()))
        host->session().key(key.code);
    return key.handsetKey ? 1 : 0;
}

// The handset code the table gives (the page's check that its keys map as the window's do).
EMSCRIPTEN_KEEPALIVE int pelmora_desktop_key_code(WebHost* host, int length, int control, int shift)
{
    return keyNamed(host, length, control, shift).code;
}

// The test hook's live tick, and the page's 100 ms period (a playing recording's, else a tick).
EMSCRIPTEN_KEEPALIVE void pelmora_tick(WebHost* host)
{
    if (running(host))
        host->session().tick();
}

EMSCRIPTEN_KEEPALIVE void pelmora_period(WebHost* host)
{
    if (running(host))
        host->session().period();
}

EMSCRIPTEN_KEEPALIVE int pelmora_play_periods(WebHost* host, int count)
{
    return running(host) ? host->playPeriods(count) : 1;
}

EMSCRIPTEN_KEEPALIVE void pelmora_focus_lost(WebHost* host)
{
    if (running(host))
        host->session().focusLost();
}

// A click or tap on the canvas, in picture pixels (the page has taken off its scale).
EMSCRIPTEN_KEEPALIVE void pelmora_click(WebHost* host, int x, int y, int secondary)
{
    if (running(host))
        host->session().click(x, y, secondary != 0);
}

// The page's OK and Cancel buttons.
EMSCRIPTEN_KEEPALIVE void pelmora_dialog_result(WebHost* host, int result)
{
    if (running(host))
        host->session().dialogResult(result ? 1 : 0);
}

// A script of `length` bytes the page put in the heap, played as `how` says: 0 all at once (the
// test hook), 1 paced (a Share link: one tick a period, with pause, skip and stop), 2 taken up
// again (a kept session: at once, only the dialog left open shown); then live play goes on.
// "" when it plays, else the one line that refuses it.
EMSCRIPTEN_KEEPALIVE const char* pelmora_play(WebHost* host, const char* text, int length, int how)
{
    if (!host)
        return "the game is not loaded";
    if (!text || length < 0)
        return answer(host, "no script");
    const std::string_view script(text, std::size_t(length));
    return answer(host, how == 2 ? host->session().resume(script) : host->session().play(script, how == 1));
}

// The session so far as a replay script (what the Share button puts in its link).
EMSCRIPTEN_KEEPALIVE const char* pelmora_recording(WebHost* host)
{
    return host ? answer(host, host->recorder().script()) : "";
}

// The catalogue the page reads, by the desktop's rules: `text` (`length` bytes in the heap) is the
// catalogues there are (one line, separated by spaces), then the browser's language tags, one a
// line, most wanted first. "" for the built-in texts; a text over 64 KiB reads as no tags.
EMSCRIPTEN_KEEPALIVE const char* pelmora_choose_language(WebHost* host, const char* text, int length)
{
    const std::string_view all = text && length > 0 && length <= 65536 ? std::string_view(text, std::size_t(length)) : "";
    std::vector<std::string> tags = splitAt(all, '\n');
    std::set<std::string> catalogues;
    for (std::string& name : splitAt(tags.front(), ' '))
        if (!name.empty())
            catalogues.insert(std::move(name));
    tags.erase(tags.begin());
    std::erase(tags, std::string());
    return answer(host, chooseBrowserCatalogue(tags, [&catalogues](const std::string& name) { return catalogues.count(name) != 0; }).catalogue);
}

// The picture pixel under page point (x, y) in CSS px, the picture's canvas at (left, top) showing
// k device pixels a picture pixel at `ratio` device pixels a CSS px: the window's one placement,
// packed as (x + 32768) * 65536 + (y + 32768) (a point off the picture lies outside 0..239 x 0..319).
EMSCRIPTEN_KEEPALIVE uint32_t pelmora_picture_point(double x, double y, double left, double top, double ratio, int k)
{
    const DevicePoint device = devicePointAt(x, y, ratio);
    const PicturePlacement placement{int(std::lround(left * ratio)), int(std::lround(top * ratio)), k < 1 ? 1 : k};
    const PicturePoint p = picturePointAt(placement, device.x, device.y);
    const auto packed = [](int v) { return uint32_t(v < -32768 ? 0 : v > 32767 ? 65535 : v + 32768); };
    return packed(p.x) << 16 | packed(p.y);
}

// One finger on the picture, in CSS px: the window's tap and long press, and swipes.
EMSCRIPTEN_KEEPALIVE void pelmora_touch_begin(WebHost* host, int x, int y)
{
    if (host)
        host->touch.begin(x, y);
}

EMSCRIPTEN_KEEPALIVE void pelmora_touch_move(WebHost* host, int x, int y)
{
    if (host)
        host->touch.move(x, y);
}

EMSCRIPTEN_KEEPALIVE void pelmora_touch_cancel(WebHost* host)
{
    if (host)
        host->touch.cancel();
}

// The finger lifted over a picture shown `pictureWidth` CSS px wide: 0 nothing, 1 a tap (the
// click where it touched), 2 to 5 a swipe left, right, up or down (the arrow key).
EMSCRIPTEN_KEEPALIVE int pelmora_touch_end(WebHost* host, int x, int y, int pictureWidth)
{
    return host ? int(host->touch.release(x, y, pictureWidth)) : 0;
}

// The page's long-press timer fired: 1 when that is the secondary click where the finger rests.
EMSCRIPTEN_KEEPALIVE int pelmora_touch_long_press(WebHost* host)
{
    return host && host->touch.longPressDue() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int pelmora_touch_long_press_ms()
{
    return TOUCH_LONG_PRESS_MS;
}

// The catalogue the page chose, `size` bytes in the heap, for the dialogs and the page's texts:
// 1, or 0 (one line, the built-in texts kept) when it is refused.
EMSCRIPTEN_KEEPALIVE int pelmora_use_catalogue(WebHost* host, const uint8_t* bytes, int size)
{
    if (!host)
        return 0;
    if (size < 0 || !host->catalogue.load(bytes, std::size_t(size))) {
        std::fprintf(stderr, "pelmora: the dialog catalogue is refused (%s); dialogs keep their built-in texts\n",
                     size < 0 ? "no bytes" : host->catalogue.refusal());
        return 0;
    }
    return 1;
}

// Every page text as one JSON object {name: text}: translated through the catalogue in use, or
// the built-in Chinese when `chinese` is set (the page's language is Chinese without a catalogue).
EMSCRIPTEN_KEEPALIVE const char* pelmora_page_texts(WebHost* host, int chinese)
{
    return host ? answer(host, pageTextsJson(Translator(&host->catalogue), chinese != 0)) : "{}";
}

// The most bytes a script may hold, and the one line that refuses a longer one: the page checks a
// text's size against them before it copies the text into the heap.
EMSCRIPTEN_KEEPALIVE int pelmora_script_max_bytes()
{
    return int(REPLAY_MAX_SCRIPT_BYTES);
}

EMSCRIPTEN_KEEPALIVE const char* pelmora_script_too_large()
{
    return REPLAY_TOO_LARGE;
}

// 1 while a game is under way (not the menu, a dialog, a pause or an ended game): the page keeps
// the display awake only then.
EMSCRIPTEN_KEEPALIVE int pelmora_game_under_way(WebHost* host)
{
    return host && host->session().shell().gameUnderWay() ? 1 : 0;
}

// 1 once the session outgrew what a replay script may hold: nothing after that is recorded.
EMSCRIPTEN_KEEPALIVE int pelmora_recording_full(WebHost* host)
{
    return host && host->recorder().full() ? 1 : 0;
}

// The picture the canvas shows, W x H x 4 bytes R, G, B, A, at a fixed place in the module's memory.
EMSCRIPTEN_KEEPALIVE const uint32_t* pelmora_frame_rgba(WebHost* host)
{
    return host ? host->shownPixels() : nullptr;
}

// The rows that changed since the last call, as top * 65536 + bottom (bottom excluded; none when
// bottom <= top): what the page hands to putImageData.
EMSCRIPTEN_KEEPALIVE uint32_t pelmora_frame_changed_rows(WebHost* host)
{
    return host ? host->takeChangedRows() : 0;
}

EMSCRIPTEN_KEEPALIVE uint32_t pelmora_frame_serial(WebHost* host)
{
    return host ? host->serial() : 0;
}

} // extern "C"
