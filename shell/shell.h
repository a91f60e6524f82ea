// The window's logic without the toolkit: key dispatch, launching, ticks, repaint requests, dialogs.
#pragma once

#include <vector>

#include "common/screen.h"
#include "menu/menu.h"
#include "shell/dialogs.h"
#include "shell/screen_record.h"
#include "shell/shell_host.h"

class Shell {
public:
    // `translation`: the host's lookup of the dialogs' texts (null: the built-in texts).
    explicit Shell(ShellHost& host, const TextCatalogue* translation = nullptr);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // The input: a key, a focus loss, a dialog closed by the host. Each first plays the ticks the
    // host left out (see ShellHost::stopTicks), as each tick does.

    // A handset key. While a dialog shows, the key answers it (or is ignored) and no screen sees it.
    void keyPress(int handsetKeyCode);
    // A click (or tap) at picture pixel (x, y), with the primary or the secondary button (a long
    // press on touch). The showing screen turns it into its own commands, which are dispatched
    // one after the other exactly as their keys would be. Nothing happens outside the picture,
    // on a screen without clicks, or while a dialog shows (it has its own buttons).
    void click(int x, int y, bool secondary);
    // One 100 ms tick of the showing screen, also under an open dialog.
    void timerTick();
    // How many of the next ticks change nothing that shows (QUIET_UNTIL_INPUT: all until the next
    // input): none unless the picture shown is the showing screen's present state (painted since
    // the last input that changed the screen or its record, and since the last tick that was not
    // quiet); else the screen's own count. An open dialog changes nothing: the screen under it
    // ticks on, or is quiet. After each tick, paint and input that leave some quiet ticks the host
    // is told with ShellHost::stopTicks.
    uint64_t quietTicks() const;
    // Quiet until the next input: the host's timer may stand still.
    bool isIdle() const { return quietTicks() == QUIET_UNTIL_INPUT; }
    // A game is under way: a game's screen shows, no dialog is open, the game has not ended and,
    // for one that runs by ticks, it is not paused. (What a host keeps the display awake for.)
    bool gameUnderWay() const;
    // The program no longer has the keyboard: the showing screen does what its entry says (a
    // running Block or Snake game is paused through its own pause command, so the player resumes
    // it with the same key).
    void focusLost();
    // Draws the showing screen onto a picture that already holds the background; the screen
    // then no longer asks for a repaint.
    void paint(Painter& painter);

    // The host closed the open dialog with this result: its buttons, the window manager, or a host
    // that answers every dialog at once. Prints the result, asks for a repaint, then hands the
    // showing screen the opening key as CMD_NONE. Nothing happens when no dialog is open.
    void closeDialog(int result);
    bool dialogOpen() const { return dialogOpen_; }

    ScreenId currentScreen() const { return currentScreen_; }
    bool levelKeysEnabled() const { return levelKeysEnabled_; }
    // True when the showing screen has asked for a repaint.
    bool showingScreenNeedsRepaint() const;

    // Every screen, indexed by ScreenId; a game's record exists once it was first chosen.
    int screenCount() const { return int(screens_.size()); }
    const ScreenRecord& screen(ScreenId id) const { return screens_[id]; }
    ScreenRecord& screen(ScreenId id) { return screens_[id]; }
    // The record of type R (for tests, checks and benchmarks), or null until first chosen.
    template <class R> const R* record() const { return const_cast<Shell*>(this)->record<R>(); }
    template <class R> R* record()
    {
        for (ScreenRecord& s : screens_)
            if (R* r = s.as<R>())
                return r;
        return nullptr;
    }
    const MainMenu& menu() const { return *record<MainMenu>(); }
    // The random sequence (for tests, checks and benchmarks that start a game from a chosen seed,
    // or that compare it between two ways of playing).
    Random& random() { return random_; }
    const Random& random() const { return random_; }

private:
    class Input;

    ScreenRecord& showing() { return screens_[currentScreen_]; }
    const ScreenRecord& showing() const { return screens_[currentScreen_]; }
    void beginInput();
    void endInput();
    void closeOpenDialog(int result);
    void restartTicks();
    void stopTicksIfQuiet();
    void dispatch(Command command);
    void launch(int entry);
    void openDialog(const DialogText& dialog);
    void openTimeDialog();
    void answerDialog(int handsetKeyCode);
    void endDialog(int result);

    ShellHost& host_;
    Translator translator_;
    // This shell's one random sequence: boards, pieces, food, colours and the banners' circles
    // draw from it in the order they happen, as a program that never seeds rand() would.
    Random random_;
    std::vector<ScreenRecord> screens_;
    ScreenId currentScreen_ = SCREEN_MENU;
    bool levelKeysEnabled_ = false;
    bool dialogOpen_ = false;
    // What shows is what the showing screen paints now; see isIdle.
    bool pictureCurrent_ = false;
    // The host was told it may stop ticking and has not been asked to restart.
    bool ticksStopped_ = false;
    // During an input: the showing screen and its record's bytes before it.
    ScreenId screenBeforeInput_ = SCREEN_MENU;
    std::vector<unsigned char> recordBeforeInput_;
};
