// The desktop program as a user starts it: a running instance, a second start
// that hands it a deep link, and a start that stops.

#include "platform/cloud/json_lines_recorder.h"
#include "platform/cloud/local_analytics_sinks.h"

#include <QDeadlineTimer>
#include "support/desktop_process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace desktop_host_process_test {

using namespace korvella;

namespace {

const QString kProgram = QStringLiteral(KORVELLA_DESKTOP_PROGRAM);

QProcessEnvironment headless(const QTemporaryDir &dir) { return korvella::test::headlessDesktopEnvironment(dir); }

bool deepLinkRecorded(const QString &dataDir, const std::string &path) {
    JsonLinesRecorder recorder(QDir(dataDir).filePath(QString::fromLatin1(kIntegrationsRecordFileName)));
    for (const Json &line : recorder.lines(QString::fromLatin1(LocalCloudAnalytics::sinkName))) {
        const std::string text = line.dump();
        if (text.find("open_from_deep_link") != std::string::npos && text.find("\"" + path + "\"") != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(DesktopHostProcess, ADeepLinkHandedToTheRunningInstanceReachesTheAnalyticsRecorder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dataDir = dir.filePath(QStringLiteral("data"));
    QProcess running;
    running.setProcessEnvironment(headless(dir));
    running.setProcessChannelMode(QProcess::MergedChannels);
    running.start(kProgram, {QStringLiteral("--data-dir"), dataDir});
    ASSERT_TRUE(running.waitForStarted());
    // The running instance listens once start-up is done.
    const QByteArray output = korvella::test::readUntil(running, "Root view shown");
    ASSERT_TRUE(output.contains("Root view shown")) << output.toStdString();
    QThread::msleep(300);

    QProcess second;
    second.setProcessEnvironment(headless(dir));
    second.start(kProgram, {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--deep-link"),
                            QStringLiteral("https://x/p?a=1")});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);

    QDeadlineTimer seen(10000);
    bool recorded = false;
    while (!(recorded = deepLinkRecorded(dataDir, "/p")) && !seen.hasExpired()) QThread::msleep(100);
    EXPECT_TRUE(recorded);
    running.terminate();
    if (!running.waitForFinished(5000)) running.kill();
}

TEST(DesktopHostProcess, AStartUpThatStopsPrintsOneLineNamingTheStepAndExitsNonZero) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("cloud.json"));
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"cloud_projects": {"production": {"project_id": "korvella-prod"}}})");
    f.close();
    QProcess start;
    start.setProcessEnvironment(headless(dir));
    start.start(kProgram, {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")), QStringLiteral("--config"),
                           config, QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("shot.png"))});
    ASSERT_TRUE(start.waitForFinished(20000));
    EXPECT_NE(start.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(start.readAllStandardError()).split(QLatin1Char('\n'));
    QStringList ours;
    for (const QString &l : lines)
        if (l.startsWith(QLatin1String("korvella-desktop:"))) ours << l;
    ASSERT_EQ(ours.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ours.first().contains(QStringLiteral("cloud initialisation"))) << ours.first().toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("shot.png"))));
}

TEST(DesktopHostProcess, ASimulatedKeyboardInsetMustBeAPixelCount) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *value : {"tall", "-5", "nan"}) {
        QProcess start;
        start.setProcessEnvironment(headless(dir));
        start.start(kProgram, {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")),
                               QStringLiteral("--keyboard-inset"), QString::fromLatin1(value), QStringLiteral("--screenshot"),
                               dir.filePath(QStringLiteral("shot.png"))});
        ASSERT_TRUE(start.waitForFinished(20000));
        EXPECT_EQ(start.exitCode(), 1) << value;
        EXPECT_TRUE(start.readAllStandardError().contains("--keyboard-inset")) << value;
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("shot.png"))));

    // A valid inset starts normally.
    QProcess start;
    start.setProcessEnvironment(headless(dir));
    start.start(kProgram, {QStringLiteral("--data-dir"), dir.filePath(QStringLiteral("data")), QStringLiteral("--keyboard-inset"),
                           QStringLiteral("300"), QStringLiteral("--screenshot"), dir.filePath(QStringLiteral("shot.png"))});
    ASSERT_TRUE(start.waitForFinished(30000));
    EXPECT_EQ(start.exitCode(), 0) << start.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("shot.png"))));
}

}  // namespace desktop_host_process_test
