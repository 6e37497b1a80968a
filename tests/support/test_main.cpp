// Test entry: a headless Qt application, a fixed locale, and test-mode paths.

#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QtQuick/QQuickWindow>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv) {
    // GL tests run on the X server xvfb-run provides; the rest headless.
    const bool gl = qEnvironmentVariableIsSet("KORVELLA_GL_TEST");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", gl ? "xcb" : "offscreen");
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", "UTC");
    if (!gl) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
