// What the asterisk key shows in Mine: marking a cell.
#pragma once

#include "common/dialog_text.h"

namespace mine {

inline constexpr DialogText MINE_HINT_DIALOG = {
    N_("提示"),
    // TRANSLATORS: Mine hint.
    N_("退格键(删除键):标记为有雷"),
};

// TRANSLATORS: Mine hint on a touch screen: the Del key by its label.
inline constexpr const char* MINE_HINT_TOUCH_TEXT = C_("touch", "退格:标记为有雷");

} // namespace mine
