// ZApplication: the handset framework's application object, over QApplication.
#pragma once

#include <QApplication>

class ZApplication : public QApplication {
public:
    // `type` 1 is a GUI client; argc is taken by reference so the toolkit may remove its own options.
    ZApplication(int& argc, char** argv, int type = 1);
    void setMainWidget(QWidget* widget) { mainWidget_ = widget; }
    QWidget* mainWidget() const { return mainWidget_; }

private:
    QWidget* mainWidget_ = nullptr;
};
