// The desktop recorder against a real audio input: a private sound server
// (tests/support) with a sine wave fed in real time as its input. A
// two-second recording must be an MPEG-4 file with one AAC track of 2
// channels at 44,100 Hz, and its level samples must arrive every 70 ms.
// Also the microphone permission's one question and its kept answer.

#include "platform/device/desktop_audio_recorder.h"
#include "platform/device/microphone_permission.h"

#include "core/blocking_wait.h"
#include "support/private_sound_server.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace audio_recorder_test {

using korvella::AudioLevel;
using korvella::DesktopAudioRecorder;
using korvella::MicrophonePermission;
using korvella::test::PrivateSoundServer;

namespace {

QCoro::Task<bool> answer(bool granted, int *asked) {
    ++*asked;
    co_return granted;
}

}  // namespace

TEST(DesktopAudioRecorder, RecordsTwoSecondsOfAacAndSamplesLevelsEvery70Ms) {
    PrivateSoundServer sound;
    if (!sound.ready) GTEST_SKIP() << "no audio input to record from: " << sound.why;
    if (!DesktopAudioRecorder::hasInputDevice()) GTEST_SKIP() << "the private sound server offers no input to Qt";
    ASSERT_EQ(QMediaDevices::defaultAudioInput().id(), QByteArray("test_sine")) << "recording from the test's own input";
    const QString discoverer = QStandardPaths::findExecutable(QStringLiteral("gst-discoverer-1.0"));
    ASSERT_FALSE(discoverer.isEmpty()) << "gst-discoverer-1.0 (gstreamer1.0-plugins-base-apps) reads the file";

    QTemporaryDir files;
    int asked = 0;
    MicrophonePermission permission(files.filePath(QStringLiteral("microphone_permission.json")),
                                    [&asked] { return answer(true, &asked); });
    DesktopAudioRecorder recorder(permission);
    ASSERT_TRUE(korvella::blockingWait(recorder.hasPermission()));

    std::vector<qint64> at;
    std::vector<AudioLevel> levels;
    QElapsedTimer clock;
    QObject::connect(&recorder, &DesktopAudioRecorder::levelSampled, [&](AudioLevel level) {
        at.push_back(clock.elapsed());
        levels.push_back(level);
    });
    const QString path = files.filePath(QStringLiteral("voice.m4a"));
    korvella::blockingWait(recorder.start(path, {}));
    clock.start();
    EXPECT_TRUE(recorder.isRecording());
    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    const std::optional<QString> written = korvella::blockingWait(recorder.stop());
    EXPECT_FALSE(recorder.isRecording());
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, path);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_GT(QFile(path).size(), 10000);

    QProcess probe;
    probe.start(discoverer, {QStringLiteral("-v"), path});
    ASSERT_TRUE(probe.waitForFinished(20000));
    const QString report = QString::fromUtf8(probe.readAllStandardOutput());
    SCOPED_TRACE(report.toStdString());
    EXPECT_TRUE(report.contains(QStringLiteral("video/quicktime"))) << "an MPEG-4 container";
    EXPECT_EQ(report.count(QStringLiteral("audio #")), 1) << "one audio track";
    EXPECT_FALSE(report.contains(QStringLiteral("video: ")));
    EXPECT_TRUE(report.contains(QStringLiteral("MPEG-4 AAC")));
    EXPECT_TRUE(report.contains(QStringLiteral("Channels: 2")));
    EXPECT_TRUE(report.contains(QStringLiteral("Sample rate: 44100")));

    // About 2000 / 70 samples, 70 ms apart.
    ASSERT_GE(at.size(), 20u);
    EXPECT_LE(at.size(), 31u);
    std::vector<qint64> gaps;
    for (size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
    std::sort(gaps.begin(), gaps.end());
    const qint64 median = gaps[gaps.size() / 2];
    EXPECT_GE(median, 60);
    EXPECT_LE(median, 80);
    // Levels are dBFS, the loudest so far never falls, and the half-scale
    // sine (-6 dBFS) shows while it is being recorded, not only at the end.
    double loudest = korvella::kAudioSilenceDb;
    size_t heard = 0;
    for (const AudioLevel &l : levels) {
        EXPECT_GE(l.current, korvella::kAudioSilenceDb);
        EXPECT_LE(l.current, 0);
        loudest = std::max(loudest, l.current);
        EXPECT_DOUBLE_EQ(l.max, loudest);
        if (l.current > -9 && l.current < -3) ++heard;
    }
    EXPECT_GE(heard, levels.size() / 2) << "most samples hear the sine";
}

TEST(DesktopAudioRecorder, AMicrophoneThatSendsNothingFailsTheStartAndLeavesNoFile) {
    PrivateSoundServer sound(/*silent=*/true);
    if (!sound.ready) GTEST_SKIP() << "no audio input to record from: " << sound.why;
    if (!DesktopAudioRecorder::hasInputDevice()) GTEST_SKIP() << "the private sound server offers no input to Qt";
    QTemporaryDir files;
    int asked = 0;
    MicrophonePermission permission(files.filePath(QStringLiteral("p.json")), [&asked] { return answer(true, &asked); });
    DesktopAudioRecorder recorder(permission);
    const QString path = files.filePath(QStringLiteral("voice.m4a"));
    try {
        korvella::blockingWait(recorder.start(path, {}));
        ADD_FAILURE() << "a recording without sound started";
    } catch (const korvella::AudioRecorderError &e) {
        EXPECT_NE(std::string(e.what()).find("no sound"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".mp4")));
}

TEST(MicrophonePermission, AsksOnceAndKeepsTheAnswerInTheDataFolder) {
    QTemporaryDir data;
    const QString file = data.filePath(QStringLiteral("microphone_permission.json"));
    struct Case { bool granted; };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.granted);
        QFile::remove(file);
        int asked = 0;
        MicrophonePermission first(file, [&asked, c] { return answer(c.granted, &asked); });
        EXPECT_FALSE(first.answer());
        EXPECT_EQ(korvella::blockingWait(first.request()), c.granted);
        EXPECT_EQ(korvella::blockingWait(first.request()), c.granted);
        EXPECT_EQ(asked, 1);
        MicrophonePermission later(file, [&asked] { return answer(true, &asked); });
        EXPECT_EQ(later.answer(), c.granted);
        EXPECT_EQ(korvella::blockingWait(later.request()), c.granted);
        EXPECT_EQ(asked, 1) << "the kept answer is not asked again";
        EXPECT_EQ(QFile(file).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    }
}

TEST(DesktopAudioRecorder, RefusedPermissionStopsTheStart) {
    QTemporaryDir data;
    int asked = 0;
    MicrophonePermission permission(data.filePath(QStringLiteral("p.json")), [&asked] { return answer(false, &asked); });
    DesktopAudioRecorder recorder(permission);
    try {
        korvella::blockingWait(recorder.start(data.filePath(QStringLiteral("a.m4a")), {}));
        ADD_FAILURE() << "started without permission";
    } catch (const korvella::AudioRecorderError &e) {
        EXPECT_NE(std::string(e.what()).find("permission"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("a.m4a"))));
}

// The press or the close comes on the next turn, while the asker waits, as a
// person's does.
TEST(MicrophonePermission, TheDesktopDialogAnswersByItsButtonsAndRefusesWhenClosed) {
    struct Case { const char *button; bool allowed; };
    for (const Case c : {Case{"allowMicrophoneButton", true}, Case{"denyMicrophoneButton", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.button ? c.button : "closed");
        bool shown = false;
        const bool allowed = korvella::blockingWait(korvella::askMicrophonePermissionWithDialog([&](QObject *window) {
            shown = true;
            EXPECT_TRUE(window->findChild<QObject *>(QStringLiteral("microphoneQuestionText")));
            if (c.button) {
                QObject *button = window->findChild<QObject *>(QString::fromLatin1(c.button));
                ASSERT_NE(button, nullptr);
                QMetaObject::invokeMethod(button, "clicked", Qt::QueuedConnection);
            } else {
                QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
            }
        }));
        EXPECT_TRUE(shown);
        EXPECT_EQ(allowed, c.allowed);
    }
}

}  // namespace audio_recorder_test
