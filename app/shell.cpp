// Key dispatch, launching and resuming games, tick routing and the dialogs.
#include "app/shell.h"

#include <cstdio>
#include <new>

#include "app/dialogs.h"
#include "app/keymap.h"

void ShellHost::writeOutput(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

Shell::Shell(ShellHost& host) : host_(host), menu_(new MainMenu{})
{
    reset(*menu_);
}

Shell::~Shell()
{
    menu_.reset();
    blockGame_.reset();
    if (snakeGame_)
        releaseBody(*snakeGame_);
    snakeGame_.reset();
    colorScreen_.reset();
    pboxGame_.reset();
    mineGame_.reset();
}

template <class F> void Shell::withShowingScreen(F&& f)
{
    switch (currentScreen_) {
    case SCREEN_MENU: f(*menu_); break;
    case SCREEN_BLOCK: if (blockGame_) f(*blockGame_); break;
    case SCREEN_SNAKE: if (snakeGame_) f(*snakeGame_); break;
    case SCREEN_COLOR: if (colorScreen_) f(*colorScreen_); break;
    case SCREEN_PBOX: if (pboxGame_) f(*pboxGame_); break;
    case SCREEN_MINE: if (mineGame_) f(*mineGame_); break;
    }
}

void Shell::keyPress(int code)
{
    const KeyMeaning meaning = mapKey(code, levelKeysEnabled_);
    switch (meaning.action) {
    case KeyAction::Quit:
        host_.requestQuit();
        return;
    case KeyAction::HelpDialog: {
        const DialogText d = helpDialog(currentScreen_);
        showDialog(d.title, d.text);
        break;
    }
    case KeyAction::AboutDialog: {
        const DialogText d = aboutDialog();
        showDialog(d.title, d.text);
        break;
    }
    case KeyAction::TimeDialog:
        showTimeDialog();
        break;
    case KeyAction::BackToMenu:
        currentScreen_ = SCREEN_MENU;
        host_.requestRepaint();
        break;
    case KeyAction::Dispatch:
        break;
    }

    const Command command = meaning.command;
    if (currentScreen_ == SCREEN_MENU) {
        handleCommand(*menu_, command);
        if (menu_->levelControlOn)
            levelKeysEnabled_ = true;
        if (menu_->launchRequest) {
            launch(menu_->selectedEntry);
            menu_->launchRequest = false;
        }
        return;
    }
    withShowingScreen([command](auto& screen) { handleCommand(screen, command); });
}

// Creates the game's record on first choice, restarts a finished game, or resumes it.
template <class Record> static bool launchInto(std::unique_ptr<Record>& slot)
{
    if (!slot) {
        slot.reset(new (std::nothrow) Record{});
        if (!slot) {
            std::fprintf(stderr, "pelmora: out of memory, cannot start the game\n");
            return false;
        }
        reset(*slot);
    }
    if (isFinished(slot->state))
        reset(*slot);
    // Also after a restart: Block's reset clears the flag, and the menu would otherwise stay
    // on screen over the running game until its first step.
    slot->needsRepaint = true;
    return true;
}

void Shell::launch(int entry)
{
    bool ok = false;
    switch (entry) {
    case SCREEN_BLOCK: ok = launchInto(blockGame_); break;
    case SCREEN_SNAKE: ok = launchInto(snakeGame_); break;
    case SCREEN_COLOR: ok = launchInto(colorScreen_); break;
    case SCREEN_PBOX: ok = launchInto(pboxGame_); break;
    case SCREEN_MINE: ok = launchInto(mineGame_); break;
    default: return;
    }
    if (ok)
        currentScreen_ = static_cast<ScreenId>(entry);
}

bool Shell::showingScreenNeedsRepaint()
{
    bool wanted = false;
    withShowingScreen([&wanted](auto& screen) { wanted = screen.needsRepaint; });
    return wanted;
}

void Shell::timerTick()
{
    withShowingScreen([](auto& screen) { tick(screen); });
    if (showingScreenNeedsRepaint())
        host_.requestRepaint();
}

// CMD_SELECT alternates running and paused, starting with "keep running" after a reset,
// so at most two presses reach the pause; neither draws a random number.
template <class Game> static void pauseByCommand(Game& game)
{
    for (int press = 0; press < 2 && game.state == STATE_RUNNING; ++press)
        handleCommand(game, CMD_SELECT);
}

void Shell::focusLost()
{
    if (currentScreen_ == SCREEN_BLOCK && blockGame_)
        pauseByCommand(*blockGame_);
    else if (currentScreen_ == SCREEN_SNAKE && snakeGame_)
        pauseByCommand(*snakeGame_);
}

void Shell::paint(Painter& painter)
{
    withShowingScreen([&painter](auto& screen) { ::paint(screen, painter); });
}

void Shell::showDialog(const char* title, const char* text)
{
    const int result = host_.runDialog(title, text);
    char line[32];
    std::snprintf(line, sizeof line, "result=%d\n", static_cast<unsigned char>(result));
    host_.writeOutput(line);
    // The window is drawn again once the dialog is gone.
    host_.requestRepaint();
}

void Shell::showTimeDialog()
{
    const LocalTime t = host_.currentTime();
    const std::string text = timeText(t.hour, t.minute, t.second);
    showDialog(TIME_DIALOG_TITLE, text.c_str());
}
