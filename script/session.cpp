// The session: each event through the feed to the shell, the shell's requests to the host, and a frame after each event.
#include "script/session.h"

#include <utility>

Session::Session(SessionHost& host, std::unique_ptr<Picture> background, const TextCatalogue* translation)
    : host_(host), renderer_(std::move(background)), shell_(*this, translation), feed_(shell_, *this)
{
}

Session::Session(SessionHost& host, const Picture& background, const TextCatalogue* translation)
    : host_(host), renderer_(background), shell_(*this, translation), feed_(shell_, *this)
{
}

Session::~Session() = default;

void Session::start()
{
    if (started_)
        return;
    started_ = true;
    settle();
}

void Session::settle()
{
    if (!started_ || !repaintPending_ || feed_.ended())
        return;
    repaintPending_ = false;
    renderer_.render([this](Painter& painter) { shell_.paint(painter); });
    host_.presentFrame(renderer_.frame(), renderer_.changed());
}

void Session::afterPlaying()
{
    if (player_ && player_->finished())
        player_.reset();
    const PlayState state = playState();
    if (state != shownState_)
        host_.playStateChanged(shownState_ = state);
}

PlayState Session::playState() const
{
    return !player_ ? PlayState::None : player_->paused() ? PlayState::Paused : PlayState::Playing;
}

void Session::key(int code)
{
    if (feed_.ended())
        return;
    if (player_) {
        // Pause, skip and stop; every other key is ignored while a recording plays.
        player_->control(code, *this);
        afterPlaying();
        return;
    }
    feed_.key(code);
    settle();
}

void Session::click(int x, int y, bool secondary)
{
    if (feed_.ended() || player_)
        return;
    feed_.click(x, y, secondary);
    settle();
}

// A recording being shown loses the focus where it recorded a focus loss, not where the host does.
void Session::focusLost()
{
    if (feed_.ended() || player_)
        return;
    feed_.focusLost();
    settle();
}

void Session::dialogResult(int result)
{
    // A playing recording answers its dialogs with its own keys.
    if (feed_.ended() || player_ || !shell_.dialogOpen())
        return;
    host_.dismissDialog();
    feed_.dialogClosedByHost(result);
    settle();
}

void Session::period()
{
    if (feed_.ended())
        return;
    if (!player_) {
        tick();
        return;
    }
    player_->period(*this);
    afterPlaying();
}

void Session::tick()
{
    if (feed_.ended())
        return;
    feed_.tick();
    settle();
}

void Session::play(ReplayScript script, bool paced)
{
    if (paced) {
        player_ = std::make_unique<ScriptPlayer>(std::move(script));
        player_->start(*this);
    } else {
        atOnce_ = true;
        ScriptPlayer(std::move(script)).runAll(*this);
        atOnce_ = false;
        if (dialogHeldBack_ && shell_.dialogOpen())
            host_.showDialog(heldTitle_.c_str(), heldText_.c_str(), player_ == nullptr);
        dialogHeldBack_ = false;
    }
    afterPlaying();
}

std::string Session::playable(std::string_view text, ReplayScript& script) const
{
    script = parseReplayScript(std::string(text));
    if (!script.error.empty())
        return script.error;
    if (feed_.ended())
        return "the game has ended";
    return {};
}

std::string Session::play(std::string_view text, bool paced)
{
    ReplayScript script;
    if (std::string refused = playable(text, script); !refused.empty())
        return refused;
    play(std::move(script), paced);
    return {};
}

std::string Session::resume(std::string_view text)
{
    ReplayScript script;
    if (std::string refused = playable(text, script); !refused.empty())
        return refused;
    const long ticks = script.ticks;
    // A recording of this kind goes on as the very text it was (never re-recorded larger);
    // anything else is recorded as it plays.
    ReplayRecorder* recorder = feed_.recorder();
    const bool continued = recorder && recorder->script() == ReplayRecorder().script() && recorder->continueFrom(text, ticks);
    if (continued)
        feed_.recordTo(nullptr);
    onlyDialogLeftOpen_ = true;
    play(std::move(script), false);
    onlyDialogLeftOpen_ = false;
    if (continued)
        feed_.recordTo(recorder);
    return {};
}

void Session::openDialog(const char* title, const char* text)
{
    if (atOnce_ && onlyDialogLeftOpen_) {
        dialogHeldBack_ = true;
        heldTitle_ = title;
        heldText_ = text;
    } else {
        host_.showDialog(title, text, player_ == nullptr);
    }
    feed_.dialogOpened();
}

void Session::dismissDialog()
{
    if (dialogHeldBack_)
        dialogHeldBack_ = false; // never shown
    else
        host_.dismissDialog();
}

void Session::requestQuit()
{
    // A playing recording ends with it (the player sees the feed's end).
    feed_.quitRequested();
    host_.quit();
}

LocalTime Session::currentTime()
{
    // A played script's clock while a recording plays (paced or at once), or where the host has
    // none of its own.
    LocalTime time = feed_.playedClock();
    LocalTime live;
    if (!player_ && !atOnce_ && host_.localTime(live))
        time = live;
    // Read by the time dialog, for the key being handled: its clock line goes before that key.
    feed_.clockRead(time);
    return time;
}

void Session::stopTicks(uint64_t quiet)
{
    if (leaveOutQuietTicks_) {
        ticksStopped_ = true;
        quietTicks_ = quiet;
        ticksLeftOut_ = 0;
        return;
    }
    // A recording that plays keeps its own pace: every tick of it is delivered.
    if (player_)
        return;
    host_.stopTicks(quiet);
}

uint64_t Session::restartTicks()
{
    if (leaveOutQuietTicks_) {
        ticksStopped_ = false;
        const uint64_t n = ticksLeftOut_;
        ticksLeftOut_ = 0;
        return n;
    }
    // The ticks the shell plays at once were ticks of the session: a recording keeps them, before
    // the input or tick that woke the timer.
    const uint64_t due = host_.restartTicks();
    feed_.ticksLeftOut(due);
    return due;
}

void Session::playKey(int code, bool answerDialog)
{
    feed_.playKey(code, answerDialog);
    settle();
}

void Session::playClick(int x, int y, bool secondary)
{
    feed_.click(x, y, secondary);
    settle();
}

// One tick of the script: given to the shell, or left out while it is quiet.
void Session::playTick()
{
    if (leaveOutQuietTicks_ && ticksStopped_ && ticksLeftOut_ < quietTicks_) {
        ++ticksLeftOut_;
        ++ticksLeftOutInAll_;
        return;
    }
    feed_.tick();
    settle();
}

void Session::playFocusLost()
{
    feed_.focusLost();
    settle();
}
