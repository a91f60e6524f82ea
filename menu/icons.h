// The icons of the menu's entries, each drawn lit (the highlighted entry) or white.
#pragma once

#include "common/painter.h"

void blockIcon(Painter& p, bool on);
void snakeIcon(Painter& p, bool on);
void colorIcon(Painter& p, bool on);
void pboxIcon(Painter& p, bool on);
void mineIcon(Painter& p, bool on);
