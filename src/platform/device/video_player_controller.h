#pragma once

// One network video for one address: initialised once, then played,
// paused, muted and looped; it reports its playing flag and an error
// description (empty while there is none) with changed(). The desktop
// controller plays through Qt Multimedia into a video sink the view hands
// it; tests use a controller on virtual time.

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QVideoSink;

namespace korvella {

class VideoPlayerController : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~VideoPlayerController() override = default;

    virtual QUrl address() const = 0;
    // Loads the stream until it can play; throws when it cannot.
    virtual QCoro::Task<void> initialize() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setVolume(double volume) = 0;
    virtual void setLooping(bool looping) = 0;
    virtual bool isPlaying() const = 0;
    virtual QString errorDescription() const = 0;
    // The width over the height of the video; 1 until it is known.
    virtual double aspectRatio() const = 0;
    // Where the frames go (the view's sink); null: nowhere.
    virtual void setVideoSink(QVideoSink *sink) = 0;
    // Stops and lets the stream go; nothing is reported afterwards.
    virtual QCoro::Task<void> dispose() = 0;

Q_SIGNALS:
    void changed();
};

using VideoPlayerControllerFactory = std::function<std::unique_ptr<VideoPlayerController>(QUrl address)>;

// The desktop's controller: Qt Multimedia's player, its audio muted and
// shared with other sound, not kept playing in the background.
std::unique_ptr<VideoPlayerController> makeDesktopVideoPlayerController(QUrl address);

// Whether this machine's Qt Multimedia can play H.264 HLS streams, and if
// not, one line naming what is missing; checked once per run.
struct VideoPlaybackSupport {
    bool available = false;
    QString missing;
};
const VideoPlaybackSupport &videoPlaybackSupport();

}  // namespace korvella
