// Key dispatch, launching and resuming screens, tick routing and the dialogs, over the table of screens.
#include "shell/shell.h"

#include <cstdio>
#include <new>

#include "shell/keymap.h"
#include "shell/screens.h"
#include "shell/translate.h"

void ShellHost::writeOutput(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

Shell::Shell(ShellHost& host) : host_(host)
{
    const std::span<const ScreenEntry> table = screenTable();
    screens_.reserve(table.size());
    for (const ScreenEntry& entry : table)
        screens_.emplace_back(entry);
    if (!screens_[SCREEN_MENU].create())
        throw std::bad_alloc();
}

void Shell::keyPress(int code)
{
    if (dialogOpen_) {
        answerDialog(code);
        return;
    }
    const KeyMeaning meaning = mapKey(code, levelKeysEnabled_, showing().entry().takesHistoryKeys);
    switch (meaning.action) {
    case KeyAction::Quit:
        host_.requestQuit();
        return;
    case KeyAction::HelpDialog:
        openDialog(showing().entry().help);
        return;
    case KeyAction::AboutDialog:
        openDialog(ABOUT_DIALOG);
        return;
    case KeyAction::TimeDialog:
        openTimeDialog();
        return;
    case KeyAction::BackToMenu:
        currentScreen_ = SCREEN_MENU;
        host_.requestRepaint();
        break;
    case KeyAction::Dispatch:
        break;
    }
    dispatch(meaning.command);
}

void Shell::click(int x, int y, bool secondary)
{
    if (dialogOpen_ || !insidePicture(x, y))
        return;
    CommandSink commands;
    if (!showing().pointerCommands(x, y, secondary, commands))
        return;
    // The commands were worked out for this screen: stop should one of them leave it.
    const ScreenId clicked = currentScreen_;
    for (int i = 0; i < commands.count && currentScreen_ == clicked; ++i)
        dispatch(commands.commands[i]);
}

// Hands a command to the showing screen; on the menu, then takes up its level-control switch
// and its launch request.
void Shell::dispatch(Command command)
{
    ScreenRecord& screen = showing();
    screen.handleCommand(command);
    MainMenu* menu = screen.as<MainMenu>();
    if (!menu)
        return;
    if (menu->levelControlOn)
        levelKeysEnabled_ = true;
    if (menu->launchRequest) {
        menu->launchRequest = false;
        launch(menu->selectedEntry);
    }
}

// Creates the game's record on first choice, restarts a finished game, or resumes it.
void Shell::launch(int entry)
{
    if (entry <= SCREEN_MENU || entry >= screenCount())
        return;
    ScreenRecord& game = screens_[entry];
    if (!game.create()) {
        std::fprintf(stderr, "pelmora: out of memory, cannot start the game\n");
        return;
    }
    if (game.isFinished())
        game.reset();
    // Also after a restart: Block's reset clears the flag, and the menu would otherwise stay
    // on screen over the running game until its first step.
    game.setNeedsRepaint(true);
    currentScreen_ = static_cast<ScreenId>(entry);
}

bool Shell::showingScreenNeedsRepaint() const
{
    return screens_[currentScreen_].needsRepaint();
}

void Shell::timerTick()
{
    showing().tick();
    if (showingScreenNeedsRepaint())
        host_.requestRepaint();
}

void Shell::focusLost()
{
    showing().focusLost();
}

void Shell::paint(Painter& painter)
{
    ScreenRecord& screen = showing();
    screen.paint(painter);
    screen.setNeedsRepaint(false);
}

void Shell::openDialog(const DialogText& dialog)
{
    dialogOpen_ = true;
    host_.openDialog(translate(dialog.title), translate(dialog.text));
}

void Shell::openTimeDialog()
{
    const LocalTime t = host_.currentTime();
    // timeText is in the player's language already.
    const std::string text = timeText(t.hour, t.minute, t.second);
    dialogOpen_ = true;
    host_.openDialog(translate(TIME_DIALOG_TITLE), text.c_str());
}

void Shell::answerDialog(int code)
{
    switch (mapDialogKey(code)) {
    case DialogKey::Accept:
        host_.dismissDialog();
        closeDialog(1);
        break;
    case DialogKey::Reject:
        host_.dismissDialog();
        closeDialog(0);
        break;
    case DialogKey::HangUp:
        host_.dismissDialog();
        endDialog(0);
        host_.requestQuit();
        break;
    case DialogKey::Ignore:
        break;
    }
}

void Shell::closeDialog(int result)
{
    if (!dialogOpen_)
        return;
    endDialog(result);
    // The key that opened the dialog reaches the showing screen now, as a key without a
    // command: it leaves a LEVEL UP banner and asks for a repaint, as any such key does.
    dispatch(CMD_NONE);
}

// The result line, and the window drawn again once the dialog is gone.
void Shell::endDialog(int result)
{
    dialogOpen_ = false;
    char line[32];
    std::snprintf(line, sizeof line, "result=%d\n", static_cast<unsigned char>(result));
    host_.writeOutput(line);
    host_.requestRepaint();
}
