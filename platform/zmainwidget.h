// ZMainWidget and ZKbMainWidget: the framework's titled, full-screen keypad main window.
#pragma once

#include <QWidget>

class ZMainWidget : public QWidget {
public:
    ZMainWidget(QWidget* parent, const char* name, Qt::WindowFlags flags);
    void setMainWidgetTitle(const QString& title) { setWindowTitle(title); }
    // On the handset a full-screen 240 x 320 area; on a desktop a fixed-size window
    // showing the picture at an integer scale (or full screen on a screen that small).
    void setFullScreenMode(bool fullScreen, bool hideHeader);
    bool fullScreenMode() const { return fullScreen_; }

private:
    bool fullScreen_ = false;
};

class ZKbMainWidget : public ZMainWidget {
public:
    static constexpr int HEADER_TYPE = 3;
    ZKbMainWidget(int headerType, QWidget* parent, const char* name, Qt::WindowFlags flags);
};
