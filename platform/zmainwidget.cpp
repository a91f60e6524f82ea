// The keypad main window: a top-level widget that takes the keyboard focus.
#include "platform/zmainwidget.h"

ZKbMainWidget::ZKbMainWidget()
{
    setFocusPolicy(Qt::StrongFocus);
}
