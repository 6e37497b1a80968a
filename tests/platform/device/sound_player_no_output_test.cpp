// The desktop sound player on a machine without any audio output: the sound
// server named for this process does not exist, so a play fails at once with
// an error that says so.

#include "platform/device/desktop_sound_player.h"

#include "core/blocking_wait.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sound_player_no_output_test {

TEST(DesktopSoundPlayerWithoutOutput, PlayFailsWithAClearError) {
    QTemporaryDir dir;
    // Before anything asks for devices: no sound server to talk to.
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath(QStringLiteral("absent"))).toUtf8());
    if (korvella::DesktopSoundPlayer::hasOutputDevice()) GTEST_SKIP() << "this machine has an output of its own";
    const QString ding = dir.filePath(QStringLiteral("ding.mp3"));
    ASSERT_TRUE(QFile::copy(QString::fromLatin1(korvella::kDingSoundResource), ding));
    korvella::QtScheduler scheduler;
    korvella::DesktopSoundPlayer player(scheduler);
    try {
        korvella::blockingWait(player.play(ding, 0.8), std::chrono::seconds(10));
        ADD_FAILURE() << "played without an output device";
    } catch (const korvella::SoundPlayerError &e) {
        EXPECT_NE(std::string(e.what()).find("no audio output device"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(player.isPlaying());
}

}  // namespace sound_player_no_output_test
