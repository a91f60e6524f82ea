// SIGTERM, SIGINT, SIGHUP and SIGQUIT end the event loop cleanly (a self-pipe read by the loop), so the program finishes its files.
#pragma once

#include <functional>

// From now on SIGTERM, SIGINT, SIGHUP and SIGQUIT call `end` from the event loop (once each signal arrives)
// instead of killing the program. Needs the application object.
void endOnTerminationSignals(std::function<void()> end);
// Once the program has finished its files: if one of those signals ended it, it now ends by
// that signal's default action, so its parent sees it killed as without the handler.
void endByArrivedSignal();
