// The desktop program's developer flag --route, as a real process: a known
// route is opened and photographed, an unknown name stops with the list of
// the routes.

#include "support/desktop_process.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace desktop_route_flag_test {

namespace {

const QString kProgram = QStringLiteral(KORVELLA_DESKTOP_PROGRAM);

QProcessEnvironment headless(const QTemporaryDir &dir) { return korvella::test::headlessDesktopEnvironment(dir); }

}  // namespace

TEST(DesktopRouteFlag, AKnownRouteIsOpenedAndPhotographedOnAnEmptyDataDir) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shot = dir.filePath(QStringLiteral("s.png"));
    QProcess app;
    app.setProcessEnvironment(headless(dir));
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(kProgram, {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")), QStringLiteral("--route"),
                         QStringLiteral("SettingsRoute"), QStringLiteral("--screenshot"), shot});
    ASSERT_TRUE(app.waitForFinished(30000));
    const QString output = QString::fromUtf8(app.readAll());
    EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Route: SettingsRoute"))) << output.toStdString();
    const QImage image(shot);
    EXPECT_FALSE(image.isNull());
}

TEST(DesktopRouteFlag, AnUnknownNameExitsNonZeroAndListsTheRoutes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess app;
    app.setProcessEnvironment(headless(dir));
    app.start(kProgram, {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")), QStringLiteral("--route"),
                         QStringLiteral("NoSuchRoute"), QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("s.png"))});
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_NE(app.exitCode(), 0);
    const QString error = QString::fromUtf8(app.readAllStandardError());
    EXPECT_TRUE(error.contains(QStringLiteral("unknown route NoSuchRoute"))) << error.toStdString();
    for (const char *name : {"HomeRoute", "SettingsRoute", "TrainRoute", "LandingRoute"})
        EXPECT_TRUE(error.contains(QLatin1String(name))) << name;
    EXPECT_FALSE(QDir(dir.path()).exists(QStringLiteral("data")));  // stopped before start-up
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("s.png"))));
}

}  // namespace desktop_route_flag_test
