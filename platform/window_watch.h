// Noticing that the window system destroyed our window (a window manager, `xdotool windowclose`).
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <functional>
#include <memory>

// Calls `gone` once when the X server reports the top-level window of `window` destroyed by
// someone else, so the program can end as with the close button instead of running on invisibly.
// Installed on the application while the returned object lives; nothing happens on other platforms.
std::unique_ptr<QAbstractNativeEventFilter> watchForOutsideDestroy(QWidget& window, std::function<void()> gone);
