// The window's logic without the toolkit: key dispatch, launching, ticks, repaint requests, dialogs.
#pragma once

#include <memory>
#include <string_view>

#include "common/screen.h"
#include "games/block/block.h"
#include "games/color/color.h"
#include "games/mine/mine.h"
#include "games/pbox/pbox.h"
#include "games/snake/snake.h"
#include "menu/menu.h"

struct LocalTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// What only the host (the real window, the replay driver, a test) can do.
class ShellHost {
public:
    virtual ~ShellHost() = default;
    // Shows a modal message dialog and returns its result byte once the user closed it.
    virtual int runDialog(const char* titleUtf8, const char* textUtf8) = 0;
    // Asks for one repaint: background, then Shell::paint, then the picture to the screen.
    virtual void requestRepaint() = 0;
    // Ends the event loop; nothing more is dispatched for the key that asked.
    virtual void requestQuit() = 0;
    virtual LocalTime currentTime() = 0;
    // Standard output of the program (the "result=%d" lines).
    virtual void writeOutput(std::string_view line);
};

class Shell {
public:
    explicit Shell(ShellHost& host);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    void keyPress(int handsetKeyCode);
    void timerTick();
    // The window no longer has the keyboard: a running Block or Snake game is paused
    // through its own pause command, so the player resumes it with the same key.
    void focusLost();
    // Draws the showing screen onto a picture that already holds the background.
    void paint(Painter& painter);

    ScreenId currentScreen() const { return currentScreen_; }
    bool levelKeysEnabled() const { return levelKeysEnabled_; }
    // The screen records, for tests and invariant checks; a game slot is null until first chosen.
    const MainMenu& menu() const { return *menu_; }
    const BlockGame* blockGame() const { return blockGame_.get(); }
    const SnakeGame* snakeGame() const { return snakeGame_.get(); }
    const ColorScreen* colorScreen() const { return colorScreen_.get(); }
    const PBoxGame* pboxGame() const { return pboxGame_.get(); }
    const MineGame* mineGame() const { return mineGame_.get(); }
    // True when the showing screen has asked for a repaint.
    bool showingScreenNeedsRepaint();

private:
    template <class F> void withShowingScreen(F&& f);
    void showDialog(const char* title, const char* text);
    void showTimeDialog();
    void launch(int entry);

    ShellHost& host_;
    ScreenId currentScreen_ = SCREEN_MENU;
    bool levelKeysEnabled_ = false;
    std::unique_ptr<MainMenu> menu_;
    std::unique_ptr<BlockGame> blockGame_;
    std::unique_ptr<SnakeGame> snakeGame_;
    std::unique_ptr<ColorScreen> colorScreen_;
    std::unique_ptr<PBoxGame> pboxGame_;
    std::unique_ptr<MineGame> mineGame_;
};
