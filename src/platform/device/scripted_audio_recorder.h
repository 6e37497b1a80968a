#pragma once

// A recorder for tests and demos: it writes a small file at the path it is
// given, plays scripted level samples every 70 ms on the given scheduler, and
// can be told to refuse the permission or to fail the start or the stop.

#include "core/clock.h"
#include "platform/device/audio_recorder.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace korvella {

class ScriptedAudioRecorder : public AudioRecorder {
    Q_OBJECT
public:
    explicit ScriptedAudioRecorder(Scheduler &scheduler, QObject *parent = nullptr);
    ~ScriptedAudioRecorder() override;

    // The script.
    void setPermission(bool granted) { permission_ = granted; }
    void setStartError(std::optional<QString> error) { startError_ = std::move(error); }
    void setStopError(std::optional<QString> error) { stopError_ = std::move(error); }
    // Levels in dBFS played in turn, the last one repeated.
    void setLevels(std::vector<double> levels) { levels_ = std::move(levels); }

    QCoro::Task<bool> hasPermission() override;
    QCoro::Task<void> start(QString path, AudioRecordingSettings settings) override;
    QCoro::Task<std::optional<QString>> stop() override;
    bool isRecording() const override { return recording_; }
    bool isPaused() const override { return paused_; }

    // An interruption of the input begins or ends.
    void interrupt(bool began);

    int permissionRequests() const { return permissionRequests_; }
    const QStringList &startedPaths() const { return startedPaths_; }
    const AudioRecordingSettings &lastSettings() const { return settings_; }

private:
    void sample();

    Scheduler &scheduler_;
    bool permission_ = true;
    std::optional<QString> startError_;
    std::optional<QString> stopError_;
    std::vector<double> levels_{-40};
    size_t next_ = 0;
    double max_ = kAudioSilenceDb;
    bool recording_ = false;
    bool paused_ = false;
    QString path_;
    AudioRecordingSettings settings_;
    std::unique_ptr<ScheduledTask> sampler_;
    int permissionRequests_ = 0;
    QStringList startedPaths_;
};

}  // namespace korvella
