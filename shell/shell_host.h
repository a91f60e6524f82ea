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

    // The next `quiet` ticks after the last one delivered change nothing that shows
    // (Shell::quietTicks; QUIET_UNTIL_INPUT: none until the next key, dialog close or focus loss).
    // A host may leave them out: stop its timer until the first tick after them, or until input.
    // One that keeps ticking is just as right.
    virtual void stopTicks(uint64_t quiet) { (void)quiet; }
    // Called once after stopTicks, at the next input or tick: the host ticks on in its old phase and
    // returns how many ticks it left out (no more than `quiet`); the shell plays them at once,
    // before the input or the tick.
    virtual uint64_t restartTicks() { return 0; }
};
