// The exercise video player's view on the OpenGL scene graph, where its
// mask runs: the loopback fixture plays through the caching proxy into the
// view, and the picture is cut to the box's rounded corners (the window's
// colour shows in a corner, the video in the middle).

#include "features/set_entry/cubit/exercise_video_player_cubit.h"
#include "features/set_entry/hls_fixture.h"
#include "platform/device/video_caching_proxy.h"
#include "platform/device/video_player_controller.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvella::test::exercise_video_view_gl_test {
namespace {

const QByteArray kView = R"(
import QtQuick
import Korvella
Rectangle {
    id: view
    required property ExerciseVideoPlayerCubit player
    width: 390; height: 844
    color: "#FF00FF"
    ExerciseVideoPlayer { x: 45; y: 100; width: 300; height: 300; player: view.player }
}
)";

TEST(VideoView, ThePlayingVideoIsCutToItsRoundedCorners) {
    IconFonts::ensureLoaded();
    const VideoPlaybackSupport &support = videoPlaybackSupport();
    ASSERT_TRUE(support.available) << support.missing.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    hls_fixture::FixtureHost host;
    VideoCachingProxy::Options options;
    options.videoOrigin = QUrl(host.origin() + QLatin1Char('/'));
    options.cacheFolder = dir.filePath(QStringLiteral("video_cache"));
    VideoCachingProxy proxy(options);
    ASSERT_TRUE(proxy.start());
    hls_fixture::ProxySource source(proxy, host.origin());
    ExerciseVideoPlayerCubit::Services s;
    s.videos = &source;
    s.makeController = [](QUrl address) { return makeDesktopVideoPlayerController(std::move(address)); };
    ExerciseVideoPlayerCubit player(std::move(s), QStringLiteral("bench_press"));

    ViewHarness view;
    ASSERT_TRUE(view.loadSource(kView, {{"player", QVariant::fromValue(&player)}}));
    ASSERT_EQ(view.window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    ASSERT_TRUE(view.waitUntil([&] { return player.view() == QStringLiteral("video"); }, 20000));
    QQuickItem *frame = view.item(QStringLiteral("exerciseVideoFrame"));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(QQmlProperty(frame, QStringLiteral("layer.enabled")).read().toBool());

    // Frames have reached the view: its middle is neither the window nor the
    // empty box.
    const QColor window(QStringLiteral("#FF00FF"));
    const QColor box(QStringLiteral("#2A2D47"));
    QImage picture;
    ASSERT_TRUE(view.waitUntil(
        [&] {
            picture = view.window()->grabWindow();
            const QColor middle = picture.pixelColor(45 + 150, 100 + 150);
            return middle != window && middle != box;
        },
        20000));
    // Two pixels in from the corner lie outside the 20 radius.
    const QColor corner = picture.pixelColor(45 + 2, 100 + 2);
    EXPECT_EQ(corner, window) << corner.name().toStdString();
    view.screenshot(QStringLiteral("exercise_video_rounded"));
}

}  // namespace
}  // namespace korvella::test::exercise_video_view_gl_test
