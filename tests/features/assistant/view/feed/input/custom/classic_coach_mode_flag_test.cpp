// The desktop program's developer flag --coach-mode, as a real process: the
// classic onboarding opens over the landing page of an empty folder; a mode
// that is unknown stops with status 2 and the list of the modes that open.

#include "support/desktop_process.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace classic_coach_mode_flag_test {

namespace {

const QString kProgram = QStringLiteral(KORVELLA_DESKTOP_PROGRAM);

}  // namespace

TEST(CoachModeFlag, OnboardingOpensTheCoachInThatModeOnAnEmptyFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shot = dir.filePath(QStringLiteral("s.png"));
    QProcess app;
    app.setProcessEnvironment(korvella::test::headlessDesktopEnvironment(dir));
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(kProgram, {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")),
                         QStringLiteral("--coach-mode"), QStringLiteral("onboarding"), QStringLiteral("--screenshot"),
                         shot});
    ASSERT_TRUE(app.waitForFinished(60000));
    const QString output = QString::fromUtf8(app.readAll());
    EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("the coach is open in mode onboarding"))) << output.toStdString();
    EXPECT_FALSE(QImage(shot).isNull());
}

TEST(CoachModeFlag, AnUnknownModeExitsWithTwoAndListsTheModesThatOpen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess app;
    app.setProcessEnvironment(korvella::test::headlessDesktopEnvironment(dir));
    app.start(kProgram, {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")),
                         QStringLiteral("--coach-mode"), QStringLiteral("noSuchMode"), QStringLiteral("--screenshot"),
                         dir.filePath(QStringLiteral("s.png"))});
    ASSERT_TRUE(app.waitForFinished(60000));
    EXPECT_EQ(app.exitCode(), 2);
    const QString error = QString::fromUtf8(app.readAllStandardError());
    EXPECT_TRUE(error.contains(QStringLiteral("cannot open in mode noSuchMode"))) << error.toStdString();
    for (const char *mode : {"onboarding", "postOnboarding", "chat"})
        EXPECT_TRUE(error.contains(QStringLiteral("\n  ") + QLatin1String(mode))) << mode;
    EXPECT_FALSE(error.contains(QStringLiteral("\n  none")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("s.png"))));
}

}  // namespace classic_coach_mode_flag_test
