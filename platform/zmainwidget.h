// ZMainWidget and ZKbMainWidget: the framework's titled keypad main window.
#pragma once

#include <QWidget>

class ZMainWidget : public QWidget {
    Q_OBJECT
public:
    ZMainWidget() = default;
    void setMainWidgetTitle(const QString& title) { setWindowTitle(title); }
};

// The main window that takes the keypad: it holds the keyboard focus.
class ZKbMainWidget : public ZMainWidget {
    Q_OBJECT
public:
    ZKbMainWidget();
};
