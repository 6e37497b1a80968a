#pragma once

// The desktop's recorder: Qt Multimedia captures the default audio input to
// an MPEG-4 file with AAC-LC, and a second reader of the same input measures
// its level in dBFS every 70 ms. The input's own gain, echo and noise
// processing are not switched on (Qt Multimedia adds none on the desktop).
// Without an input device, or without the user's permission, start fails
// with an AudioRecorderError saying why.

#include "platform/device/audio_recorder.h"
#include "platform/device/microphone_permission.h"

#include <memory>

class QAudioDevice;

namespace korvella {

class DesktopAudioRecorder : public AudioRecorder {
    Q_OBJECT
public:
    explicit DesktopAudioRecorder(MicrophonePermission &permission, QObject *parent = nullptr);
    ~DesktopAudioRecorder() override;

    QCoro::Task<bool> hasPermission() override;
    QCoro::Task<void> start(QString path, AudioRecordingSettings settings) override;
    QCoro::Task<std::optional<QString>> stop() override;
    bool isRecording() const override;
    bool isPaused() const override;

    // An interruption of the audio input begins (pauses) or ends (resumes).
    void setInterrupted(bool interrupted);

    // Whether the machine has an audio input at all.
    static bool hasInputDevice();

private:
    struct Session;
    void sampleLevel();
    void openSession(const QString &path, const AudioRecordingSettings &settings, const QAudioDevice &device);
    void tearDown();

    MicrophonePermission &permission_;
    std::unique_ptr<Session> session_;
};

}  // namespace korvella
