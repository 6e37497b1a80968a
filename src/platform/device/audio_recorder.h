#pragma once

// Voice recording as the app needs it: the microphone permission, a
// recording started to a path with its settings and stopped again (the
// stop answers the file's path), and, while recording, the input level every
// 70 ms with the loudest level so far. An interruption of the audio input
// (a call, another app taking the device) pauses the recording.

#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace korvella {

// AAC-LC in an MPEG-4 file; the input's own processing stays off.
struct AudioRecordingSettings {
    int sampleRate = 44100;
    int bitRate = 128000;
    int channelCount = 2;
    bool autoGain = false;
    bool echoCancel = false;
    bool noiseSuppress = false;
};

// A level sample in dBFS: 0 is full scale, silence strongly negative.
struct AudioLevel {
    double current = -160;
    double max = -160;   // the loudest so far in this recording
};

inline constexpr std::chrono::milliseconds kAudioLevelInterval{70};
inline constexpr double kAudioSilenceDb = -160;

// A recording that could not start or stop; the text says why.
class AudioRecorderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AudioRecorder : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~AudioRecorder() override = default;

    // Whether the app may record; asks the user the first time.
    virtual QCoro::Task<bool> hasPermission() = 0;
    // Starts writing to `path`. Throws AudioRecorderError without permission,
    // without an input device, or when the recording does not start.
    virtual QCoro::Task<void> start(QString path, AudioRecordingSettings settings) = 0;
    // Stops and answers the file's path; none when nothing was recording.
    virtual QCoro::Task<std::optional<QString>> stop() = 0;
    virtual bool isRecording() const = 0;
    virtual bool isPaused() const = 0;

Q_SIGNALS:
    void levelSampled(AudioLevel level);
    void recordingChanged();
    void pausedChanged();
};

// The recorder where the app hands out none: no permission, nothing
// recorded. Text boxes over it are made without voice input, so nothing asks it.
class NoAudioRecorder : public AudioRecorder {
public:
    QCoro::Task<bool> hasPermission() override { co_return false; }
    QCoro::Task<void> start(QString, AudioRecordingSettings) override {
        throw AudioRecorderError("No audio recorder");
        co_return;
    }
    QCoro::Task<std::optional<QString>> stop() override { co_return std::nullopt; }
    bool isRecording() const override { return false; }
    bool isPaused() const override { return false; }
};

}  // namespace korvella

Q_DECLARE_METATYPE(korvella::AudioLevel)
