// ZApplication: the handset framework's application object, over QApplication.
#pragma once

#include <QApplication>

class ZApplication : public QApplication {
    Q_OBJECT
public:
    // argc is taken by reference so the toolkit may remove its own options.
    ZApplication(int& argc, char** argv);
};
