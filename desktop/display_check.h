// Whether the toolkit will find a display, asked before it starts (it aborts the process when it finds none).
#pragma once

#include <string>

// True when the platform the toolkit will choose can show a window: offscreen and the other
// display-less platforms always can; Wayland when WAYLAND_DISPLAY is set; X11 when the X server of
// a local DISPLAY accepts a connection on its socket (a remote one is left to the toolkit). Otherwise false, with `reason` saying what is missing.
bool displayAvailable(std::string& reason);
