// The window's --play: a recording shown at real speed by the one script player, with its pause, skip and stop keys.
#include "app/window.h"

void MyZKbMain::play(ReplayScript script)
{
    player_ = std::make_unique<ScriptPlayer>(std::move(script));
    player_->start(*feed_);
    if (player_->finished())
        stopPlaying();
}

void MyZKbMain::stopPlaying()
{
    player_.reset();
    // The player goes on live: a dialog left open is the player's to answer now.
    if (dialog_)
        dialog_->setButtonsEnabled(true);
}
