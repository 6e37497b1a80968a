// Runs under xvfb-run with the OpenGL scene graph, as views with effects need.

#include "shell/app_config.h"
#include "shell/startup/korvella_app.h"
#include "platform/device/shared_prefs.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace root_window_gl_test {

using namespace korvella;

TEST(RootWindowGl, RendersWithOpenGl) {
    QTemporaryDir dir;
    {
        KorvellaApp app({dir.filePath(QStringLiteral("data")), {}});
        QQuickWindow *window = app.showRootWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(100);
        EXPECT_EQ(window->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        const QImage image = window->grabWindow();
        EXPECT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), 390);
    }
    SharedPrefs::resetForTests();
    AppConfig::instance().reset();
}

}  // namespace root_window_gl_test
