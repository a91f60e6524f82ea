// The table of screens: the menu and every game, one entry each, in ScreenId order.
#pragma once

#include <span>

#include "shell/screen_entry.h"

std::span<const ScreenEntry> screenTable();
