// What the asterisk key shows in PBox: replaying the level, undo and redo.
#pragma once

#include "common/dialog_text.h"

namespace pbox {

inline constexpr DialogText PBOX_HINT_DIALOG = {
    // TRANSLATORS: Title of a game's hint dialog (the * key in PBox and Mine).
    N_("提示"),
    // TRANSLATORS: PBox hint: replaying the level, then taking a step back and making it again
    // (U or Ctrl+Z, Y or Ctrl+Y).
    N_("退格键(删除键):重玩本关\nU/Ctrl+Z:撤销 Y/Ctrl+Y:重做"),
};

// TRANSLATORS: PBox hint on a touch screen: the Del, Undo and Redo keys by their labels, one a line.
inline constexpr const char* PBOX_HINT_TOUCH_TEXT = C_("touch", "退格:重玩本关\n撤销:退回一步\n重做:重走一步");

} // namespace pbox
