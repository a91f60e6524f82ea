// What only a host (the real window, the replay driver, a test) can do for the shell.
#pragma once

#include <cstdint>
#include <string_view>

struct LocalTime {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class ShellHost {
public:
    virtual ~ShellHost() = default;
    // Shows a message dialog and returns at once (the texts live only for the call); the shell
    // shows one at a time. The host tells the shell later, with Shell::closeDialog(result), when
    // its own buttons or the window manager closed it (never from inside this call). Keys still
    // go to Shell::keyPress, which answers the dialog.
    virtual void openDialog(const char* titleUtf8, const char* textUtf8) = 0;
    // A key closed the open dialog in the shell: take it off the screen without telling the shell.
    virtual void dismissDialog() {}
    // Asks for one repaint: background, then Shell::paint, then the picture to the screen.
    virtual void requestRepaint() = 0;
    // Ends the event loop; nothing more is dispatched for the key that asked.
    virtual void requestQuit() = 0;
    virtual LocalTime currentTime() = 0;
    // Standard output of the program (the "result=%d" lines).
    virtual void writeOutput(std::string_view line);

    // The shell is idle (Shell::isIdle): until the next key, dialog close or focus loss no tick
    // changes what shows. A host may stop its timer now; one that keeps ticking is just as right.
    virtual void stopTicks() {}
    // Input has come after stopTicks: start the timer again in its old phase and return how many
    // ticks fell due while it was stopped. The shell plays them at once, before the input.
    virtual uint64_t restartTicks() { return 0; }
};
