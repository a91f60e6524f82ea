// The X server is tried through libxcb, loaded only for this question, so the check costs nothing elsewhere.
#include "platform/display_check.h"

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

// Judges from the environment whether a display can be used, and opens a connection only for X11.
// Wayland is accepted when WAYLAND_DISPLAY is set, and platforms that are neither X11 nor Wayland
// are accepted at once. What remains needs a non-empty DISPLAY and a connection that reachableX11
// can make. The reason is written only when the answer is false.
bool reachableX11(const char* display)
{
    void* xcb = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return true; // cannot ask: leave the answer to the toolkit
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(xcb, "xcb_disconnect"));
    // Stays true if a symbol is missing, the same answer as for a missing library.
    bool ok = true;
    if (connect && hasError && disconnect) {
        void* connection = connect(display, nullptr);
        // xcb_connect returns a connection object even when it fails, so the error call decides,
        // and a failed connection must still be disconnected.
        ok = connection && hasError(connection) == 0;
        if (connection)
            disconnect(connection);
    }
    ::dlclose(xcb);
    return ok;
}

bool startsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

} // namespace

bool displayAvailable(std::string& reason)
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool hasDisplay = display && *display;
    if (platform && *platform) {
        // "xcb", "wayland", "offscreen", "vnc:size=..." and lists such as "wayland;xcb".
        const bool wantsX11 = startsWith(platform, "xcb");
        const bool wantsWayland = startsWith(platform, "wayland");
        if (!wantsX11 && !wantsWayland)
            return true;
        if (wantsWayland && wayland && *wayland)
            return true;
        // Lets a list that starts with X11, such as "xcb;wayland", pass on WAYLAND_DISPLAY alone.
        if (std::strchr(platform, ';') && wayland && *wayland)
            return true;
        // Plain "wayland" ends here, while "wayland;xcb" goes on to the X11 check.
        if (!wantsX11 && !std::strstr(platform, "xcb")) {
            reason = "WAYLAND_DISPLAY is not set";
            return false;
        }
    } else if (wayland && *wayland) {
        return true;
    }
    if (!hasDisplay) {
        reason = "no display is set (DISPLAY is empty)";
        return false;
    }
    if (!reachableX11(display)) {
        reason = std::string("cannot open the display ") + std::string(display).substr(0, 60);
        return false;
    }
    return true;
}
