// Test entry for the tests that compare with the Qt reference: a headless Qt GUI application around GoogleTest.
#include <QGuiApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "desktop/environment.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ensureRuntimeDir();
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
