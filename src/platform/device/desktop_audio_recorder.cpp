#include "platform/device/desktop_audio_recorder.h"

#include "core/completer.h"
#include "core/korvella_logger.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioInput>
#include <QAudioSource>
#include <QFile>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

// The recorder's state changes arrive from the pipeline; give up after this.
constexpr int kStateChangeLimitMs = 10000;
// A working input delivers its first samples within a few tens of
// milliseconds; a start that has none after this is made again.
constexpr int kFirstAudioLimitMs = 2500;
constexpr int kStartAttempts = 3;

// Waits until `recorder` emits `signal` with a value `reached` accepts, or
// fails with the recorder's error or `late` after the limit. An empty answer
// means it got there.
template <typename Signal, typename Reached>
QCoro::Task<std::optional<QString>> waitFor(QMediaRecorder *recorder, Signal signal, Reached reached, QString late,
                                            int limitMs) {
    auto outcome = std::make_shared<Completer<std::optional<QString>>>();
    QObject guard;
    // Queued: the waiting code may delete the recorder, which must not happen
    // while it is still emitting.
    QObject::connect(
        recorder, signal, &guard,
        [outcome, reached](auto value) {
            if (reached(value)) outcome->complete(std::nullopt);
        },
        Qt::QueuedConnection);
    QObject::connect(
        recorder, &QMediaRecorder::errorOccurred, &guard,
        [outcome](QMediaRecorder::Error, const QString &error) {
            outcome->complete(error.isEmpty() ? QStringLiteral("the recorder failed") : error);
        },
        Qt::QueuedConnection);
    QTimer::singleShot(limitMs, &guard, [outcome, late] { outcome->complete(late); });
    co_return co_await outcome->future();
}

QCoro::Task<std::optional<QString>> waitForState(QMediaRecorder *recorder, QMediaRecorder::RecorderState wanted) {
    if (recorder->recorderState() == wanted) co_return std::nullopt;
    // Named, not temporaries: GCC 12 mishandles temporaries in co_await operands.
    const auto reached = [wanted](QMediaRecorder::RecorderState state) { return state == wanted; };
    const QString late = QStringLiteral("the recorder did not answer in time");
    auto waiting = waitFor(recorder, &QMediaRecorder::recorderStateChanged, reached, late, kStateChangeLimitMs);
    co_return co_await std::move(waiting);
}

// Waits until the recorder has taken in some audio, so a started recording
// holds sound from its first moment on.
QCoro::Task<std::optional<QString>> waitForAudio(QMediaRecorder *recorder) {
    if (recorder->duration() > 0) co_return std::nullopt;
    const auto reached = [](qint64 duration) { return duration > 0; };
    const QString late = QStringLiteral("the microphone sent no sound");
    auto waiting = waitFor(recorder, &QMediaRecorder::durationChanged, reached, late, kFirstAudioLimitMs);
    co_return co_await std::move(waiting);
}

// PulseAudio hands record streams their data in two-second fragments unless
// the client asks for less; the level meter needs it every 70 ms. Asked
// before the first use of the audio devices, which opens the connection.
void askForShortFragments() {
    if (!qEnvironmentVariableIsSet("PULSE_LATENCY_MSEC")) qputenv("PULSE_LATENCY_MSEC", "20");
}

double toDbfs(double peak) {
    if (!(peak > 0)) return kAudioSilenceDb;
    return std::max(20 * std::log10(peak), kAudioSilenceDb);
}

// Receives the input's samples and keeps the loudest since it was last read.
class LevelSink : public QIODevice {
public:
    explicit LevelSink(QAudioFormat format) : format_(format) { open(QIODevice::WriteOnly); }
    double takePeak() { return std::exchange(peak_, 0.0); }
    bool paused = false;

protected:
    qint64 readData(char *, qint64) override { return 0; }
    qint64 writeData(const char *data, qint64 size) override {
        const int sampleBytes = format_.bytesPerSample();
        if (sampleBytes > 0 && !paused) {
            for (qint64 i = 0; i + sampleBytes <= size; i += sampleBytes) {
                peak_ = std::max(peak_, std::abs(double(format_.normalizedSampleValue(data + i))));
            }
        }
        return size;
    }

private:
    QAudioFormat format_;
    double peak_ = 0;
};

}  // namespace

struct DesktopAudioRecorder::Session {
    QString path;
    std::unique_ptr<QMediaCaptureSession> capture;
    std::unique_ptr<QAudioInput> input;
    std::unique_ptr<QMediaRecorder> recorder;
    std::unique_ptr<LevelSink> levelSink;          // outlives the source writing to it
    std::unique_ptr<QAudioSource> levelSource;
    QTimer levelTimer;
    double max = kAudioSilenceDb;
    bool recording = false;
    bool paused = false;
};

DesktopAudioRecorder::DesktopAudioRecorder(MicrophonePermission &permission, QObject *parent)
    : AudioRecorder(parent), permission_(permission) {
    askForShortFragments();
}

DesktopAudioRecorder::~DesktopAudioRecorder() {
    if (session_ && session_->recorder) session_->recorder->stop();
    tearDown();
}

bool DesktopAudioRecorder::hasInputDevice() {
    askForShortFragments();
    return !QMediaDevices::defaultAudioInput().isNull(); }

QCoro::Task<bool> DesktopAudioRecorder::hasPermission() { co_return co_await permission_.request(); }

bool DesktopAudioRecorder::isRecording() const { return session_ && session_->recording; }
bool DesktopAudioRecorder::isPaused() const { return session_ && session_->paused; }

QCoro::Task<void> DesktopAudioRecorder::start(QString path, AudioRecordingSettings settings) {
    if (session_) throw AudioRecorderError("a recording is already running");
    if (!permission_.answer().value_or(false)) {
        const bool granted = co_await permission_.request();
        if (!granted) throw AudioRecorderError("the microphone permission was refused");
    }
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) throw AudioRecorderError("there is no audio input device to record from");
    if (session_) throw AudioRecorderError("a recording is already running");

    // Qt's GStreamer pipeline can stall for good when the encoder is linked
    // in while the input is already streaming: the recorder then reports
    // that it records and never receives a sample. Such a start is torn down
    // and made again; the user only sees the start take a little longer.
    QPointer<DesktopAudioRecorder> self(this);
    std::optional<QString> failure;
    for (int attempt = 1; attempt <= kStartAttempts; ++attempt) {
        openSession(path, settings, device);
        failure = co_await waitForState(session_->recorder.get(), QMediaRecorder::RecordingState);
        if (!self) co_return;
        if (!failure && session_ && session_->recorder) {
            failure = co_await waitForAudio(session_->recorder.get());
            if (!self) co_return;
        }
        if (!failure) break;
        QString partial;
        if (session_ && session_->recorder) {
            partial = session_->recorder->actualLocation().toLocalFile();
            session_->recorder->stop();
        }
        tearDown();
        // Whatever the recorder began to write is not a recording.
        if (!partial.isEmpty()) QFile::remove(partial);
        QFile::remove(path);
        KorvellaLogger::log(QStringLiteral("[DesktopAudioRecorder.start] - attempt %1: %2").arg(attempt).arg(*failure));
    }
    if (failure) throw AudioRecorderError(("the recording did not start: " + *failure).toStdString());

    // The level meter reads the same input on its own.
    Session &live = *session_;
    QAudioFormat levelFormat;
    levelFormat.setSampleRate(settings.sampleRate);
    levelFormat.setChannelCount(settings.channelCount);
    levelFormat.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(levelFormat)) levelFormat = device.preferredFormat();
    live.levelSink = std::make_unique<LevelSink>(levelFormat);
    live.levelSource = std::make_unique<QAudioSource>(device, levelFormat);
    live.levelSource->setBufferSize(levelFormat.bytesForDuration(20000));
    live.levelSource->start(live.levelSink.get());
    if (live.levelSource->error() != QAudio::NoError) {
        KorvellaLogger::log(QStringLiteral("[DesktopAudioRecorder.start] - the level meter could not open the input"));
    }
    live.levelTimer.setInterval(int(kAudioLevelInterval.count()));
    live.levelTimer.setTimerType(Qt::PreciseTimer);
    connect(&live.levelTimer, &QTimer::timeout, this, &DesktopAudioRecorder::sampleLevel);
    live.levelTimer.start();
    live.recording = true;
    Q_EMIT recordingChanged();
}

void DesktopAudioRecorder::openSession(const QString &path, const AudioRecordingSettings &settings,
                                       const QAudioDevice &device) {
    session_ = std::make_unique<Session>();
    Session &s = *session_;
    s.path = path;
    s.capture = std::make_unique<QMediaCaptureSession>();
    s.input = std::make_unique<QAudioInput>(device);
    s.capture->setAudioInput(s.input.get());
    s.recorder = std::make_unique<QMediaRecorder>();
    s.capture->setRecorder(s.recorder.get());
    QMediaFormat format(QMediaFormat::MPEG4);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    s.recorder->setMediaFormat(format);
    s.recorder->setEncodingMode(QMediaRecorder::ConstantBitRateEncoding);
    s.recorder->setAudioSampleRate(settings.sampleRate);
    s.recorder->setAudioBitRate(settings.bitRate);
    s.recorder->setAudioChannelCount(settings.channelCount);
    s.recorder->setOutputLocation(QUrl::fromLocalFile(path));
    s.recorder->record();
}

void DesktopAudioRecorder::sampleLevel() {
    if (!session_ || session_->paused) return;
    Session &s = *session_;
    const double current = toDbfs(std::min(s.levelSink ? s.levelSink->takePeak() : 0.0, 1.0));
    s.max = std::max(s.max, current);
    Q_EMIT levelSampled(AudioLevel{current, s.max});
}

QCoro::Task<std::optional<QString>> DesktopAudioRecorder::stop() {
    if (!session_ || !session_->recording) co_return std::nullopt;
    Session &s = *session_;
    s.recording = false;
    s.levelTimer.stop();
    if (s.levelSource) s.levelSource->stop();
    const QString path = s.path;
    s.recorder->stop();
    QPointer<DesktopAudioRecorder> self(this);
    const std::optional<QString> failure = co_await waitForState(s.recorder.get(), QMediaRecorder::StoppedState);
    if (!self) co_return path;
    QString written = path;
    qint64 recordedMs = 0;
    if (session_ && session_->recorder) {
        recordedMs = session_->recorder->duration();
        const QUrl actual = session_->recorder->actualLocation();
        if (actual.isLocalFile() && !actual.toLocalFile().isEmpty()) written = actual.toLocalFile();
    }
    tearDown();
    Q_EMIT recordingChanged();
    if (failure) throw AudioRecorderError(("the recording did not finish: " + *failure).toStdString());
    if (recordedMs <= 0) {
        // A file without a single sample would look like a recording and
        // play as nothing; the owner is told instead.
        QFile::remove(written);
        QFile::remove(path);
        throw AudioRecorderError("the recording holds no sound");
    }
    // The recorder names the file after its container (".mp4") when the
    // path's suffix is another; the owner asked for `path`, so it gets that.
    if (written != path && QFile::exists(written)) {
        QFile::remove(path);
        if (!QFile::rename(written, path)) {
            throw AudioRecorderError(("the recording could not be moved to " + path).toStdString());
        }
    }
    co_return path;
}

void DesktopAudioRecorder::setInterrupted(bool interrupted) {
    if (!session_ || !session_->recording || session_->paused == interrupted) return;
    Session &s = *session_;
    s.paused = interrupted;
    if (interrupted) {
        s.recorder->pause();
        if (s.levelSink) s.levelSink->paused = true;
    } else {
        s.recorder->record();
        if (s.levelSink) s.levelSink->paused = false;
    }
    Q_EMIT pausedChanged();
}

void DesktopAudioRecorder::tearDown() {
    if (!session_) return;
    std::unique_ptr<Session> s = std::move(session_);
    s->levelTimer.stop();
    if (s->levelSource) s->levelSource->stop();
}

}  // namespace korvella
