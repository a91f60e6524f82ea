// The window's part of a repaint, as app/window_paint.cpp does it: the changed rectangles of a new
// frame found and shown on a window-sized surface; and its callgrind profiling mode.
#pragma once

#include <QImage>
#include <string_view>

#include "bench/scenes.h"
#include "common/picture.h"
#include "desktop/view/frame_changes.h"

// A surface of 240 k x 320 k pixels showing `shown`, as the window at scale k does.
QImage makeScaledWindowSurface(int scale, const Picture& shown);

// Renders the scene as the window does, its drawing calls kept in `changes`.
void renderRecorded(Scene& scene, FrameChanges& changes);

// Compares `frame` with `shown` (which then equals it) where the drawing calls kept in `changes`
// differ, and brings what changed onto `surface`; returns the number of changed rectangles.
int showChangedRectangles(FrameChanges& changes, Picture& shown, const Picture& frame, QImage& surface);

// `arguments` are SCALE:COUNT: COUNT repaints of a running Block game at SCALE, callgrind collecting
// only the window's part of each (run with --collect-atstart=no); :frame appended collects the
// frame's drawing instead. Returns the exit status.
int profileWindowRepaints(std::string_view arguments);
