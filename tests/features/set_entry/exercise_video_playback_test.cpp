// The exercise video end to end on this machine: a one-second H.264 HLS
// stream (720p and 480p variants, in tests/features/set_entry/data/hls/)
// served on loopback, played through the caching proxy by the player's
// holder with the desktop's Qt Multimedia controller into a video sink.
// When this machine cannot play it the test fails, naming what is missing.

#include "features/set_entry/cubit/exercise_video_player_cubit.h"
#include "features/set_entry/hls_fixture.h"

#include "platform/device/video_caching_proxy.h"
#include "platform/device/video_player_controller.h"
#include "services/video/exercise_video_source_protocol.h"

#include <qcoro/qcoronetworkreply.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <set>

namespace korvella::test::exercise_video_playback_test {
namespace {

using hls_fixture::FixtureHost;
using hls_fixture::ProxySource;
using hls_fixture::fixtureRoot;

// The desktop controller, with what the holder asked of it on record.
class Recorded : public VideoPlayerController {
public:
    explicit Recorded(std::unique_ptr<VideoPlayerController> inner) : inner_(std::move(inner)) {
        connect(inner_.get(), &VideoPlayerController::changed, this, &VideoPlayerController::changed);
    }
    QUrl address() const override { return inner_->address(); }
    QCoro::Task<void> initialize() override { return inner_->initialize(); }
    void play() override { inner_->play(); }
    void pause() override { inner_->pause(); }
    void setVolume(double v) override {
        volume = v;
        inner_->setVolume(v);
    }
    void setLooping(bool l) override {
        looping = l;
        inner_->setLooping(l);
    }
    bool isPlaying() const override { return inner_->isPlaying(); }
    QString errorDescription() const override { return inner_->errorDescription(); }
    double aspectRatio() const override { return inner_->aspectRatio(); }
    void setVideoSink(QVideoSink *sink) override { inner_->setVideoSink(sink); }
    QCoro::Task<void> dispose() override { return inner_->dispose(); }
    double volume = -1;
    bool looping = false;

private:
    std::unique_ptr<VideoPlayerController> inner_;
};

class Playback : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::exists(fixtureRoot() + QStringLiteral("/bench_press/out_720p/index.m3u8")));
        VideoCachingProxy::Options options;
        options.videoOrigin = QUrl(host.origin() + QLatin1Char('/'));
        options.cacheFolder = dir.filePath(QStringLiteral("video_cache"));
        proxy = std::make_unique<VideoCachingProxy>(options);
        ASSERT_TRUE(proxy->start());
        source = std::make_unique<ProxySource>(*proxy, host.origin());
    }
    // Plays the fixture; true once frames reached the sink.
    bool play() {
        const VideoPlaybackSupport &support = videoPlaybackSupport();
        if (!support.available) {
            ADD_FAILURE() << support.missing.toStdString();
            return false;
        }
        ExerciseVideoPlayerCubit::Services s;
        s.videos = source.get();
        s.makeController = [this](QUrl address) -> std::unique_ptr<VideoPlayerController> {
            loaded << address.toString();
            auto c = std::make_unique<Recorded>(makeDesktopVideoPlayerController(address));
            controllers.push_back(c.get());
            return c;
        };
        player = std::make_unique<ExerciseVideoPlayerCubit>(std::move(s), QStringLiteral("bench_press"));
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, [this](const QVideoFrame &f) {
            if (f.isValid()) ++frames;
        });
        player->attachVideoSink(&sink);
        player->start();
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && (frames < 3 || player->view() != QStringLiteral("video")) &&
               player->view() != QStringLiteral("error"))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return frames >= 3;
    }

    QTemporaryDir dir;
    FixtureHost host;
    std::unique_ptr<VideoCachingProxy> proxy;
    std::unique_ptr<ProxySource> source;
    QVideoSink sink;
    int frames = 0;
    QStringList loaded;
    std::vector<Recorded *> controllers;
    std::unique_ptr<ExerciseVideoPlayerCubit> player;
};

TEST_F(Playback, TheFixturePlaysThroughTheProxyMutedAndLooping) {
    ASSERT_TRUE(play()) << "view " << player->view().toStdString() << ", loaded " << loaded.join(", ").toStdString();
    ASSERT_FALSE(loaded.isEmpty());
    EXPECT_TRUE(loaded.front().startsWith(QStringLiteral("http://127.0.0.1:") + QString::number(proxy->port())) ||
                loaded.front().contains(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(loaded.size(), 1) << "the first stage played";
    EXPECT_DOUBLE_EQ(controllers.back()->volume, 0.0);
    EXPECT_TRUE(controllers.back()->looping);
    EXPECT_GT(sink.videoSize().width(), 0);
}

TEST_F(Playback, With720pMissingThe480pStreamPlays) {
    host.missing.insert(QStringLiteral("/bench_press/out_720p/index.m3u8"));
    ASSERT_TRUE(play()) << "view " << player->view().toStdString() << ", loaded " << loaded.join(", ").toStdString();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_TRUE(loaded.front().endsWith(QStringLiteral("/bench_press/out_480p/index.m3u8")));
    EXPECT_EQ(sink.videoSize(), QSize(854, 480));
}

}  // namespace
}  // namespace korvella::test::exercise_video_playback_test
