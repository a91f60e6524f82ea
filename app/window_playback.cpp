// The window's --play: a recording shown at real speed, with its pause, skip and stop keys.
#include "app/window.h"

#include "common/handset_keys.h"

void MyZKbMain::play(const ReplayScript& script)
{
    player_ = std::make_unique<ScriptPlayer>(script);
    playPaused_ = false;
    player_->start(*this);
    if (player_->finished())
        stopPlaying();
}

void MyZKbMain::stopPlaying()
{
    player_.reset();
    playPaused_ = false;
    // The player goes on live: a dialog left open is the player's to answer now.
    if (dialog_)
        dialog_->setButtonsEnabled(true);
}

// Ten seconds of the recording: 100 ticks at once.
constexpr int PLAY_SKIP_TICKS = 100;

void MyZKbMain::playControl(int code)
{
    switch (code) {
    case HandsetKey::Return: // Space and Enter
        playPaused_ = !playPaused_;
        break;
    case HandsetKey::Right:
        for (int i = 0; i < PLAY_SKIP_TICKS && player_ && !player_->finished() && !quitting_; ++i)
            player_->period(*this);
        if (player_ && player_->finished())
            stopPlaying();
        break;
    case HandsetKey::F11: // Escape
        stopPlaying();
        break;
    default:
        break;
    }
}

// As pelmora-replay plays a key: a dialog it opened is accepted at once unless dialogs are held.
void MyZKbMain::playKey(int code)
{
    playDialogOpened_ = false;
    shell_->keyPress(code);
    if (playDialogOpened_ && !playHoldDialogs_ && !quitting_ && shell_->dialogOpen()) {
        dismissDialog();
        shell_->closeDialog(1);
    }
    playDialogOpened_ = false;
}

void MyZKbMain::playClick(int x, int y, bool secondary)
{
    shell_->click(x, y, secondary);
}

void MyZKbMain::playTick()
{
    shell_->timerTick();
}

void MyZKbMain::playFocusLost()
{
    shell_->focusLost();
}

void MyZKbMain::playClock(int hour, int minute, int second)
{
    playClock_ = {hour, minute, second};
}
