// The desktop sound player against a private sound server (tests/support):
// the chime plays to its end on the server's output at the volume asked,
// which a recording of the output's monitor hears; files that cannot be
// played, stop, the next play, an output that stops taking sound and a sound
// system that goes away all end the wait with an error, never a hang.

#include "platform/device/desktop_sound_player.h"

#include "core/blocking_wait.h"
#include "support/private_sound_server.h"
#include "support/qt_printers.h"

#include <QAudioDevice>
#include <QDataStream>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>


namespace sound_player_test {

using korvella::DesktopSoundPlayer;
using korvella::SoundPlayerError;
using korvella::test::PrivateSoundServer;

namespace {

void pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A sound long enough to be still playing whatever the machine's load when a
// test interrupts it: 20 s of a quiet 440 Hz sine, as 16-bit mono WAV.
bool writeLongSound(const QString &path) {
    constexpr int kRate = 44100;
    constexpr int kSeconds = 20;
    QByteArray pcm(kRate * kSeconds * 2, Qt::Uninitialized);
    auto *samples = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < kRate * kSeconds; ++i) samples[i] = qint16(4000 * std::sin(2 * M_PI * 440.0 * i / kRate));
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + pcm.size());
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kRate) << quint32(kRate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(pcm.size());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() && file.write(pcm) == pcm.size();
}

// Records what the server's output plays, as 16-bit mono samples.
class OutputRecording {
public:
    OutputRecording() {
        const QString parec = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (parec.isEmpty()) return;
        process_.start(parec, {QStringLiteral("-d"), PrivateSoundServer::outputMonitor(), QStringLiteral("--raw"),
                               QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                               QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        started_ = process_.waitForStarted(5000);
        pause(300);  // connected and streaming before the sound starts
    }
    ~OutputRecording() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
    bool started() const { return started_; }
    // The loudest sample heard so far, 1 being full scale.
    double peak() {
        data_ += process_.readAllStandardOutput();
        const auto *samples = reinterpret_cast<const qint16 *>(data_.constData());
        int loudest = 0;
        for (qsizetype i = 0; i < data_.size() / 2; ++i) loudest = std::max(loudest, std::abs(int(samples[i])));
        return loudest / 32768.0;
    }

private:
    QProcess process_;
    QByteArray data_;
    bool started_ = false;
};

class DesktopSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!sound.ready) GTEST_SKIP() << "no sound server: " << sound.why;
        if (!DesktopSoundPlayer::hasOutputDevice()) GTEST_SKIP() << "the private sound server offers no output to Qt";
        ASSERT_EQ(QMediaDevices::defaultAudioOutput().id(), QByteArray("test_null")) << "playing on the test's own output";
        ding = sound.dir.filePath(QStringLiteral("ding.mp3"));
        ASSERT_TRUE(QFile::copy(QString::fromLatin1(korvella::kDingSoundResource), ding)) << "the chime is a resource";
        longSound = sound.dir.filePath(QStringLiteral("long.wav"));
        ASSERT_TRUE(writeLongSound(longSound));
    }
    // The error a play ends with, and how long it took; empty when it played.
    std::pair<std::string, qint64> outcome(QCoro::Task<void> play) {
        QElapsedTimer took;
        took.start();
        try {
            korvella::blockingWait(std::move(play), std::chrono::seconds(30));
            return {"", took.elapsed()};
        } catch (const SoundPlayerError &e) {
            return {e.what(), took.elapsed()};
        }
    }

    PrivateSoundServer sound{/*silent=*/true};
    korvella::QtScheduler scheduler;
    QString ding;
    QString longSound;  // for the tests that interrupt a playing sound
};

}  // namespace

TEST_F(DesktopSoundPlayerTest, PlaysTheChimeToItsEndAtTheVolumeAsked) {
    DesktopSoundPlayer player(scheduler);
    std::map<double, double> peaks;
    for (double volume : {0.8, 0.2}) {
        SCOPED_TRACE(volume);
        OutputRecording output;
        ASSERT_TRUE(output.started()) << "parec (pulseaudio-utils) records the output";
        const auto [error, took] = outcome(player.play(ding, volume));
        EXPECT_EQ(error, "");
        EXPECT_FALSE(player.isPlaying());
        // The chime lasts 1.23 s: the play waits for its end, and not much longer.
        EXPECT_GE(took, 1100);
        EXPECT_LE(took, 4000);
        pause(300);
        peaks[volume] = output.peak();
    }
    // The chime peaks near -3 dBFS (0.71) before the volume.
    EXPECT_GT(peaks[0.8], 0.4);
    EXPECT_LT(peaks[0.8], 0.8);
    const double ratio = peaks[0.8] / std::max(peaks[0.2], 1e-6);
    EXPECT_GT(ratio, 3.0) << peaks[0.8] << " against " << peaks[0.2];
    EXPECT_LT(ratio, 5.0) << peaks[0.8] << " against " << peaks[0.2];
}

TEST_F(DesktopSoundPlayerTest, FilesThatCannotBePlayedFail) {
    const QString text = sound.dir.filePath(QStringLiteral("not_a_sound.mp3"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    DesktopSoundPlayer player(scheduler);
    struct Case { const char *name; QString path; const char *says; };
    for (const Case &c : {Case{"missing", sound.dir.filePath(QStringLiteral("absent.mp3")), "no sound file"},
                          Case{"a folder", sound.dir.path(), "no sound file"}, Case{"not audio", text, ""}}) {
        SCOPED_TRACE(c.name);
        const auto [error, took] = outcome(player.play(c.path, 0.8));
        EXPECT_NE(error, "") << "played";
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_LT(took, 5000) << error;
        EXPECT_FALSE(player.isPlaying());
    }
}

TEST_F(DesktopSoundPlayerTest, StopAndTheNextPlayInterruptThePlaying) {
    DesktopSoundPlayer player(scheduler);
    QCoro::Task<void> first = player.play(longSound, 0.5);
    EXPECT_TRUE(player.isPlaying());
    pause(200);
    QCoro::Task<void> second = player.play(longSound, 0.5);
    const auto [firstError, firstTook] = outcome(std::move(first));
    EXPECT_NE(firstError.find("interrupted"), std::string::npos) << firstError;
    EXPECT_TRUE(player.isPlaying()) << "the next play goes on";
    pause(200);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    const auto [secondError, secondTook] = outcome(std::move(second));
    EXPECT_NE(secondError.find("interrupted"), std::string::npos) << secondError;
    // And the player plays again afterwards.
    EXPECT_EQ(outcome(player.play(ding, 0.5)).first, "");
}

TEST_F(DesktopSoundPlayerTest, AnOutputThatStopsTakingSoundEndsTheWaitAtTheStallLimit) {
    const QString pactl = QStandardPaths::findExecutable(QStringLiteral("pactl"));
    ASSERT_FALSE(pactl.isEmpty()) << "pactl (pulseaudio-utils) suspends the output";
    DesktopSoundPlayer player(scheduler, DesktopSoundPlayer::Limits{.stall = std::chrono::milliseconds(1000)});
    QCoro::Task<void> play = player.play(longSound, 0.5);
    pause(300);
    // The output stops taking data, while the server still answers.
    QProcess suspend;
    suspend.start(pactl, {QStringLiteral("suspend-sink"), QStringLiteral("test_null"), QStringLiteral("1")});
    ASSERT_TRUE(suspend.waitForFinished(5000));
    ASSERT_EQ(suspend.exitCode(), 0) << suspend.readAllStandardError().toStdString();
    const auto [error, took] = outcome(std::move(play));
    EXPECT_NE(error.find("stopped moving"), std::string::npos) << error;
    EXPECT_LT(took, 3000) << error;
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(DesktopSoundPlayerTest, ASoundSystemThatGoesAwayEndsTheWaitWithAnError) {
    DesktopSoundPlayer player(scheduler);
    QCoro::Task<void> play = player.play(longSound, 0.5);
    pause(300);
    sound.stop();
    const auto [error, took] = outcome(std::move(play));
    EXPECT_NE(error, "") << "played without a sound system";
    EXPECT_LT(took, 6000) << error;
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace sound_player_test
