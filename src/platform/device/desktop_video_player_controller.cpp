#include "platform/device/video_player_controller.h"

#include "core/korvella_logger.h"

#include <QSize>
#include <QAudioOutput>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QPointer>
#include <QVideoSink>

#include <qcoro/qcorosignal.h>

#include <memory>

namespace korvella {

namespace {

class DesktopVideoPlayerController : public VideoPlayerController {
public:
    explicit DesktopVideoPlayerController(QUrl address) : address_(std::move(address)) {
        // Muted: a demonstration video never takes the sound from other apps.
        audio_.setMuted(true);
        audio_.setVolume(0);
        player_.setAudioOutput(&audio_);
        connect(&player_, &QMediaPlayer::playbackStateChanged, this, &VideoPlayerController::changed);
        connect(&player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
            error_ = text.isEmpty() ? QStringLiteral("the video player failed") : text;
            Q_EMIT changed();
        });
        connect(&player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia && error_.isEmpty()) error_ = QStringLiteral("the stream cannot be played");
            Q_EMIT changed();
        });
    }
    ~DesktopVideoPlayerController() override { player_.stop(); }

    QUrl address() const override { return address_; }

    QCoro::Task<void> initialize() override {
        QPointer<DesktopVideoPlayerController> self(this);
        player_.setSource(address_);
        for (;;) {
            if (!self) co_return;
            const QMediaPlayer::MediaStatus status = player_.mediaStatus();
            if (!error_.isEmpty() || status == QMediaPlayer::InvalidMedia)
                throw std::runtime_error(("Video failed to load: " + error_).toStdString());
            if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
                status == QMediaPlayer::BufferingMedia)
                co_return;
            co_await qCoro(this, &VideoPlayerController::changed);
        }
    }

    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    void setVolume(double volume) override { audio_.setVolume(float(volume)); }
    void setLooping(bool looping) override { player_.setLoops(looping ? QMediaPlayer::Infinite : 1); }
    bool isPlaying() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
    QString errorDescription() const override { return error_; }
    double aspectRatio() const override {
        const QSize size = sink_ ? sink_->videoSize() : QSize();
        return size.isValid() && size.height() > 0 ? double(size.width()) / size.height() : 1.0;
    }
    void setVideoSink(QVideoSink *sink) override {
        sink_ = sink;
        player_.setVideoSink(sink);
        // Queued: the sink reports a new size while it holds its own lock,
        // which reading its size again would wait for.
        if (sink) connect(sink, &QVideoSink::videoSizeChanged, this, &VideoPlayerController::changed, Qt::QueuedConnection);
    }
    QCoro::Task<void> dispose() override {
        disconnect(&player_, nullptr, this, nullptr);
        player_.stop();
        player_.setVideoSink(nullptr);
        player_.setSource(QUrl());
        co_return;
    }

private:
    QUrl address_;
    QMediaPlayer player_;
    QAudioOutput audio_;
    QPointer<QVideoSink> sink_;
    QString error_;
};

}  // namespace

std::unique_ptr<VideoPlayerController> makeDesktopVideoPlayerController(QUrl address) {
    // The media change signal is awaited in initialize(): status changes are
    // forwarded to it.
    auto controller = std::make_unique<DesktopVideoPlayerController>(std::move(address));
    return controller;
}

const VideoPlaybackSupport &videoPlaybackSupport() {
    static const VideoPlaybackSupport support = [] {
        VideoPlaybackSupport s;
        QMediaFormat format;
        const auto decoders = format.supportedVideoCodecs(QMediaFormat::Decode);
        const bool h264 = decoders.contains(QMediaFormat::VideoCodec::H264);
        if (!h264) {
            s.missing = QStringLiteral(
                "Exercise videos cannot play: Qt Multimedia has no H.264 decoder here (GStreamer's openh264dec, from "
                "gstreamer1.0-plugins-bad); scripts/setup installs it");
        }
        s.available = h264;
        if (!s.available) KorvellaLogger::log(s.missing, EKorvellaLoggerLevels::warning);
        return s;
    }();
    return support;
}

}  // namespace korvella
