// The main-window classes of the framework over QWidget.
#include "platform/zmainwidget.h"

ZMainWidget::ZMainWidget(QWidget* parent, const char* name, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (name)
        setObjectName(QString::fromUtf8(name));
}

void ZMainWidget::setFullScreenMode(bool fullScreen, bool)
{
    fullScreen_ = fullScreen;
}

ZKbMainWidget::ZKbMainWidget(int, QWidget* parent, const char* name, Qt::WindowFlags flags)
    : ZMainWidget(parent, name, flags)
{
    setFocusPolicy(Qt::StrongFocus);
}
