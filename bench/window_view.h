// The window's part of a repaint, as app/window_paint.cpp does it: the changed rectangles of a new
// frame found and shown on a window-sized surface; and its callgrind profiling mode.
#pragma once

#include <QImage>
#include <string_view>

#include "bench/scenes.h"
#include "common/picture.h"
#include "render/paint_record.h"

// A surface of 240 k x 320 k pixels showing `shown`, as the window at scale k does.
QImage makeScaledWindowSurface(int scale, const Picture& shown);

// Renders the scene as the window's session does.
void renderFrame(Scene& scene);

// The rectangles where the renderer says the frame `changed`, scaled onto `surface` (null: the
// window shows the frame itself, at scale 1); returns their number.
int showChangedRectangles(const Picture& frame, const RowSpans& changed, QImage* surface);

// `arguments` are SCALE:COUNT: COUNT repaints of a running Block game at SCALE, callgrind collecting
// only the window's part of each (run with --collect-atstart=no); :frame appended collects the
// frame's drawing instead. Returns the exit status.
int profileWindowRepaints(std::string_view arguments);
