// Drawing of a screen whose game is not built yet: its name and "coming soon".
#pragma once

#include <string_view>

#include "common/painter.h"

inline void paintPlaceholder(Painter& p, std::string_view name)
{
    p.setPen(RGB_WHITE);
    p.drawRect(12, 22, 216, 276);
    p.drawText(80, 130, 120, 22, name);
    p.drawText(80, 160, 120, 22, "coming soon");
}
