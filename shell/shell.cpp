// Key dispatch, launching and resuming screens, tick routing, idleness and the dialogs, over the table of screens.
#include "shell/shell.h"

#include <algorithm>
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

// Brackets one input: first the ticks the host skipped, at the end whether what shows may have changed.
class Shell::Input {
public:
    explicit Input(Shell& shell) : shell_(shell) { shell_.beginInput(); }
    ~Input() { shell_.endInput(); }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

private:
    Shell& shell_;
};

Shell::Shell(ShellHost& host, const TextCatalogue* translation) : host_(host), translator_(translation)
{
    const std::span<const ScreenEntry> table = screenTable();
    screens_.reserve(table.size());
    std::size_t largestRecord = 0;
    for (const ScreenEntry& entry : table) {
        screens_.emplace_back(entry);
        largestRecord = std::max(largestRecord, entry.recordSize);
    }
    recordBeforeInput_.reserve(largestRecord);
    if (!screens_[SCREEN_MENU].create(random_))
        throw std::bad_alloc();
}

void Shell::beginInput()
{
    restartTicks();
    screenBeforeInput_ = currentScreen_;
    showing().copyBytes(recordBeforeInput_);
}

void Shell::endInput()
{
    // Any change of the record counts, asked-for repaint or not: leaving a level-up banner changes
    // the board and leaves it to the next paced repaint to show.
    if (currentScreen_ != screenBeforeInput_ || !showing().hasBytes(recordBeforeInput_))
        pictureCurrent_ = false;
    stopTicksIfQuiet();
}

// The ticks the host left out, at once: they were quiet.
void Shell::restartTicks()
{
    if (!ticksStopped_)
        return;
    ticksStopped_ = false;
    const uint64_t n = host_.restartTicks();
    if (n == 0)
        return;
    ScreenRecord& screen = showing();
    if (n <= quietTicks()) {
        screen.skipTicks(n, random_);
        // The repaints they asked for would have drawn the picture shown: as if done, and none
        // now, where it would come after the input (and show it a tick early).
        screen.setNeedsRepaint(false);
        return;
    }
    // Not reached (a host leaves out no more than it was told, and nothing changes the screen
    // before this), but should it happen the ticks are played one by one.
    for (uint64_t i = 0; i < n; ++i) {
        screen.tick(random_);
        if (screen.needsRepaint())
            host_.requestRepaint();
    }
    pictureCurrent_ = false;
}

void Shell::stopTicksIfQuiet()
{
    if (ticksStopped_)
        return;
    if (const uint64_t quiet = quietTicks(); quiet > 0) {
        ticksStopped_ = true;
        host_.stopTicks(quiet);
    }
}

uint64_t Shell::quietTicks() const
{
    return pictureCurrent_ ? showing().quietTicks() : 0;
}

void Shell::keyPress(int code)
{
    const Input input(*this);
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
    // An input as a key is: the ticks left out are played first, quiet ticks may stop after it.
    beginInput();
    CommandSink commands;
    if (showing().pointerCommands(x, y, secondary, commands)) {
        // The commands were worked out for this screen: stop should one of them leave it.
        const ScreenId clicked = currentScreen_;
        for (int i = 0; i < commands.count && currentScreen_ == clicked; ++i)
            dispatch(commands.commands[i]);
    }
    endInput();
}

// Hands a command to the showing screen; on the menu, then takes up its level-control switch
// and its launch request.
void Shell::dispatch(Command command)
{
    ScreenRecord& screen = showing();
    screen.handleCommand(command, random_);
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
    if (!game.create(random_)) {
        std::fprintf(stderr, "pelmora: out of memory, cannot start the game\n");
        return;
    }
    if (game.isFinished())
        game.reset(random_);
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
    restartTicks();
    const bool quiet = quietTicks() > 0;
    showing().tick(random_);
    // A tick that was not quiet may have changed what shows: so it stays until it is painted.
    if (!quiet)
        pictureCurrent_ = false;
    if (showingScreenNeedsRepaint())
        host_.requestRepaint();
    stopTicksIfQuiet();
}

bool Shell::gameUnderWay() const
{
    const ScreenRecord& screen = showing();
    if (currentScreen_ == SCREEN_MENU || dialogOpen_ || screen.isFinished())
        return false;
    // A game that runs by ticks and waits for a key is paused.
    return !(screen.entry().pausesOnFocusLoss && isIdle());
}

void Shell::focusLost()
{
    const Input input(*this);
    showing().focusLost(random_);
}

void Shell::paint(Painter& painter)
{
    ScreenRecord& screen = showing();
    screen.paint(painter, random_);
    screen.setNeedsRepaint(false);
    pictureCurrent_ = true;
    stopTicksIfQuiet();
}

void Shell::openDialog(const DialogText& dialog)
{
    dialogOpen_ = true;
    host_.openDialog(translator_.text(dialog.title), translator_.text(dialog.text));
}

void Shell::openTimeDialog()
{
    const LocalTime t = host_.currentTime();
    const TimeDialog dialog = timeDialog(translator_, t.hour, t.minute, t.second);
    dialogOpen_ = true;
    host_.openDialog(dialog.title, dialog.text.c_str());
}

void Shell::answerDialog(int code)
{
    switch (mapDialogKey(code)) {
    case DialogKey::Accept:
        host_.dismissDialog();
        closeOpenDialog(1);
        break;
    case DialogKey::Reject:
        host_.dismissDialog();
        closeOpenDialog(0);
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
    const Input input(*this);
    closeOpenDialog(result);
}

void Shell::closeOpenDialog(int result)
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
