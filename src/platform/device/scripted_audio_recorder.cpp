#include "platform/device/scripted_audio_recorder.h"
#include "core/async.h"

#include <QFile>

#include <algorithm>

namespace korvella {

ScriptedAudioRecorder::ScriptedAudioRecorder(Scheduler &scheduler, QObject *parent)
    : AudioRecorder(parent), scheduler_(scheduler) {}

ScriptedAudioRecorder::~ScriptedAudioRecorder() = default;

QCoro::Task<bool> ScriptedAudioRecorder::hasPermission() {
    ++permissionRequests_;
    co_return copied(permission_);
}

QCoro::Task<void> ScriptedAudioRecorder::start(QString path, AudioRecordingSettings settings) {
    if (!permission_) throw AudioRecorderError("the microphone permission was refused");
    if (recording_) throw AudioRecorderError("already recording");
    if (startError_) throw AudioRecorderError(startError_->toStdString());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw AudioRecorderError(("cannot write " + path).toStdString());
    file.write("scripted recording\n");
    file.close();
    path_ = path;
    settings_ = settings;
    startedPaths_ << path;
    recording_ = true;
    paused_ = false;
    next_ = 0;
    max_ = kAudioSilenceDb;
    sampler_ = scheduler_.schedule(kAudioLevelInterval, [this] { sample(); }, true);
    Q_EMIT recordingChanged();
    co_return;
}

QCoro::Task<std::optional<QString>> ScriptedAudioRecorder::stop() {
    if (!recording_) co_return std::nullopt;
    sampler_.reset();
    recording_ = false;
    paused_ = false;
    Q_EMIT recordingChanged();
    if (stopError_) throw AudioRecorderError(stopError_->toStdString());
    co_return copied(path_);
}

void ScriptedAudioRecorder::interrupt(bool began) {
    if (!recording_ || paused_ == began) return;
    paused_ = began;
    Q_EMIT pausedChanged();
}

void ScriptedAudioRecorder::sample() {
    if (paused_ || levels_.empty()) return;
    const double level = levels_[std::min(next_, levels_.size() - 1)];
    ++next_;
    max_ = std::max(max_, level);
    Q_EMIT levelSampled(AudioLevel{level, max_});
}

}  // namespace korvella
