// Until FrameRenderer takes what to paint instead of a Shell, platform/frame.cpp finds the shell here.
#pragma once

#include "shell/shell.h"
