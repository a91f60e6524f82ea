// The X server is tried with a plain connect to its local socket: it costs microseconds, where a
// whole X connection (what libxcb would open) costs tens of milliseconds at every start.
#include "desktop/display_check.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool connects(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    return ok;
}

// A local display (":0", ":1.0", "unix:2") answers on its socket, abstract or in /tmp/.X11-unix;
// a display on another host (or in a form not known here) is left to the toolkit.
bool reachableX11(const char* display)
{
    const std::string d(display);
    const auto colon = d.rfind(':');
    if (colon == std::string::npos)
        return true;
    const std::string host = d.substr(0, colon);
    if (!host.empty() && host != "unix")
        return true;
    std::string number = d.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 6)
        return true;
    const std::string path = "/tmp/.X11-unix/X" + number;
    return connects(path, true) || connects(path, false);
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
        if (std::strchr(platform, ';') && wayland && *wayland)
            return true;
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
