// The desktop recorder on a machine without any audio input: the sound
// server named for this process does not exist, so start fails with an
// error that says so, and nothing is written.

#include "platform/device/desktop_audio_recorder.h"
#include "platform/device/microphone_permission.h"

#include "core/blocking_wait.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace audio_recorder_no_input_test {

namespace {
QCoro::Task<bool> granted() { co_return true; }
}  // namespace

TEST(DesktopAudioRecorderWithoutInput, StartFailsWithAClearError) {
    QTemporaryDir dir;
    // Before anything asks for devices: no sound server to talk to.
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath(QStringLiteral("absent"))).toUtf8());
    ASSERT_FALSE(korvella::DesktopAudioRecorder::hasInputDevice());
    korvella::MicrophonePermission permission(dir.filePath(QStringLiteral("p.json")), [] { return granted(); });
    korvella::DesktopAudioRecorder recorder(permission);
    const QString path = dir.filePath(QStringLiteral("a.m4a"));
    try {
        korvella::blockingWait(recorder.start(path, {}));
        ADD_FAILURE() << "started without an input device";
    } catch (const korvella::AudioRecorderError &e) {
        EXPECT_NE(std::string(e.what()).find("no audio input device"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace audio_recorder_no_input_test
