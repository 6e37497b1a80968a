// The exercise video player's holder with a scripted video service and
// scripted controllers on virtual time: the three stages, the missing
// manifest, the 10 s limit, the silent retries and the error view, retry,
// the attempt and generation guards, a stream that breaks while playing, and
// the web video search.

#include "features/set_entry/cubit/exercise_video_player_cubit.h"

#include "core/completer.h"
#include "core/korvella_logger.h"
#include "support/virtual_time.h"
#include "services/notifications/url_launcher.h"
#include "services/video/exercise_video_source_protocol.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <map>

namespace korvella::test::exercise_video_player_test {
namespace {

using namespace std::chrono_literals;

class ScriptedVideos : public ExerciseVideoSourceProtocol {
public:
    QString getResolvedRemoteVideoUrl(const QString &id, const QString &quality) override {
        if (host.isEmpty()) return QStringLiteral("/") + id + QStringLiteral("/out_") + quality + QStringLiteral("/index.m3u8");
        return host + QLatin1Char('/') + id + QStringLiteral("/out_") + quality + QStringLiteral("/index.m3u8");
    }
    QString getCachedVideoUrl(const QString &id) override {
        return host.isEmpty() ? getResolvedRemoteVideoUrl(id, QStringLiteral("720p"))
                              : QStringLiteral("http://127.0.0.1:9/cache/") + id + QStringLiteral(".m3u8");
    }
    QCoro::Task<std::optional<bool>> isRemoteVideoManifestAvailable(QString address) override {
        checked << address;
        const auto it = manifests.find(address);
        co_return it == manifests.end() ? std::optional<bool>() : it->second;
    }
    QString host = QStringLiteral("https://v.test");
    std::map<QString, std::optional<bool>> manifests;
    QStringList checked;
};

// How a scripted controller's initialisation ends.
enum class Outcome { ready, fails, hangs };

class ScriptedController : public VideoPlayerController {
public:
    ScriptedController(QUrl address, Outcome outcome) : address_(std::move(address)), outcome_(outcome) {}
    QUrl address() const override { return address_; }
    QCoro::Task<void> initialize() override {
        if (outcome_ == Outcome::fails) throw std::runtime_error("cannot decode");
        if (outcome_ == Outcome::hangs) {
            Completer<bool> never = release;
            const bool ok = co_await never.future();
            if (!ok) throw std::runtime_error("released with a failure");
        }
    }
    void play() override { playing = true; Q_EMIT changed(); }
    void pause() override { playing = false; Q_EMIT changed(); }
    void setVolume(double v) override { volume = v; }
    void setLooping(bool l) override { looping = l; }
    bool isPlaying() const override { return playing; }
    QString errorDescription() const override { return error; }
    double aspectRatio() const override { return 16.0 / 9.0; }
    void setVideoSink(QVideoSink *) override {}
    QCoro::Task<void> dispose() override {
        disposed = true;
        co_return;
    }
    void breakStream(const QString &text) {
        error = text;
        Q_EMIT changed();
    }

    QUrl address_;
    Outcome outcome_;
    Completer<bool> release;
    bool playing = false;
    double volume = 1;
    bool looping = false;
    bool disposed = false;
    QString error;
};

class RecordingLauncher : public UrlLauncherProtocol {
public:
    bool canLaunchUrl(const QUrl &url) override { return url.scheme() == QLatin1String("https"); }
    QCoro::Task<bool> launchUrl(QUrl url) override {
        opened.push_back(url);
        co_return true;
    }
    std::vector<QUrl> opened;
};

class VideoPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        KorvellaLogger::setSink([this](const LogEntry &e) { log << e.message; });
    }
    void TearDown() override {
        player.reset();
        KorvellaLogger::setSink(nullptr);
    }
    void make(const QString &id = QStringLiteral("bench_press")) {
        ExerciseVideoPlayerCubit::Services s;
        s.videos = &videos;
        s.makeController = [this](QUrl address) -> std::unique_ptr<VideoPlayerController> {
            loaded << address.toString();
            const Outcome outcome = outcomes.empty() ? Outcome::ready : outcomes.front();
            if (!outcomes.empty()) outcomes.erase(outcomes.begin());
            auto c = std::make_unique<ScriptedController>(address, outcome);
            controllers.push_back(c.get());
            return c;
        };
        s.urlLauncher = &launcher;
        s.searchHost = searchHost;
        s.scheduler = &time;
        player = std::make_unique<ExerciseVideoPlayerCubit>(std::move(s), id);
    }
    void settle() {
        for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    }
    ScriptedController *last() const { return controllers.empty() ? nullptr : controllers.back(); }

    VirtualTime time;
    ScriptedVideos videos;
    RecordingLauncher launcher;
    QString searchHost = QStringLiteral("https://search.test");
    std::vector<Outcome> outcomes;
    std::vector<ScriptedController *> controllers;
    QStringList loaded;
    QStringList log;
    std::unique_ptr<ExerciseVideoPlayerCubit> player;
};

TEST_F(VideoPlayer, ACachedStreamPlaysAtStageZeroMutedAndLooping) {
    make();
    EXPECT_EQ(player->view(), QStringLiteral("loading"));
    player->start();
    settle();
    EXPECT_EQ(loaded, QStringList{QStringLiteral("http://127.0.0.1:9/cache/bench_press.m3u8")});
    EXPECT_EQ(player->view(), QStringLiteral("video"));
    EXPECT_DOUBLE_EQ(last()->volume, 0.0);
    EXPECT_TRUE(last()->looping);
    EXPECT_TRUE(last()->playing);
    EXPECT_FALSE(player->showPlayButton());
    EXPECT_NEAR(player->aspectRatio(), 16.0 / 9.0, 1e-9);
    player->togglePlayPause();
    EXPECT_TRUE(player->showPlayButton());
    EXPECT_TRUE(log.contains(QStringLiteral("VIDEO_PLAYER: Initializing video for bench_press")));
}

TEST_F(VideoPlayer, AMissing720pManifestIsNeverLoadedAnd480pPlaysAfterTwoSilentFailures) {
    videos.manifests[QStringLiteral("https://v.test/bench_press/out_720p/index.m3u8")] = false;
    make();
    player->start();
    settle();
    EXPECT_EQ(loaded, QStringList{QStringLiteral("https://v.test/bench_press/out_480p/index.m3u8")});
    EXPECT_EQ(player->view(), QStringLiteral("video"));
    EXPECT_EQ(log.filter(QStringLiteral("VIDEO_PLAYER: Silent retry at stage")).size(), 2);
    EXPECT_EQ(player->retryController().fallbackStage, 0) << "reset once playing";
}

TEST_F(VideoPlayer, SlowInitialisationsMoveOnAfterTenSecondsThenTheErrorViewAndRetryStartsAgain) {
    outcomes = {Outcome::hangs, Outcome::hangs, Outcome::hangs};
    make();
    player->start();
    settle();
    ASSERT_EQ(loaded.size(), 1);
    time.advance(9999ms);
    settle();
    EXPECT_EQ(loaded.size(), 1) << "not before 10 s";
    time.advance(1ms);
    settle();
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[1], QStringLiteral("https://v.test/bench_press/out_720p/index.m3u8"));
    EXPECT_TRUE(controllers[0]->disposed);
    time.advance(10s);
    settle();
    ASSERT_EQ(loaded.size(), 3);
    EXPECT_EQ(loaded[2], QStringLiteral("https://v.test/bench_press/out_480p/index.m3u8"));
    EXPECT_EQ(player->view(), QStringLiteral("loading"));
    time.advance(10s);
    settle();
    EXPECT_EQ(player->view(), QStringLiteral("error"));
    EXPECT_TRUE(log.filter(QStringLiteral("Video initialization timeout")).size() == 3);

    // Retry: a fresh sequence from the cache-aware address.
    player->retryInitialization();
    settle();
    ASSERT_EQ(loaded.size(), 4);
    EXPECT_EQ(loaded[3], QStringLiteral("http://127.0.0.1:9/cache/bench_press.m3u8"));
    EXPECT_EQ(player->view(), QStringLiteral("video"));
}

TEST_F(VideoPlayer, AFailureReportedTwiceAdvancesOnceAndAReplacedControllerChangesNothing) {
    outcomes = {Outcome::hangs, Outcome::ready};
    make();
    player->start();
    settle();
    ScriptedController *first = last();
    // The listener reports the stream's error, then the initialisation of
    // the same attempt fails too.
    first->breakStream(QStringLiteral("network"));
    settle();
    first->release.complete(false);
    settle();
    EXPECT_EQ(loaded.size(), 2);
    EXPECT_EQ(player->retryController().currentAttempt, 2);
    EXPECT_EQ(player->view(), QStringLiteral("video"));
    // The replaced controller's late reports are dropped.
    first->playing = true;
    first->breakStream(QStringLiteral("late"));
    settle();
    EXPECT_EQ(loaded.size(), 2);
    EXPECT_EQ(player->view(), QStringLiteral("video"));
}

TEST_F(VideoPlayer, AStreamThatBreaksWhilePlayingGoesOnFromTheNextStage) {
    make();
    player->start();
    settle();
    ASSERT_EQ(player->view(), QStringLiteral("video"));
    last()->breakStream(QStringLiteral("stream ended unexpectedly"));
    settle();
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[1], QStringLiteral("https://v.test/bench_press/out_720p/index.m3u8"));
    EXPECT_EQ(player->view(), QStringLiteral("video"));
    EXPECT_TRUE(log.contains(QStringLiteral("VIDEO_PLAYER: Runtime error: stream ended unexpectedly")));
}

TEST_F(VideoPlayer, WithoutAVideoHostEveryStageFailsAtOnce) {
    videos.host.clear();
    make();
    player->start();
    settle();
    EXPECT_TRUE(loaded.isEmpty());
    EXPECT_EQ(player->view(), QStringLiteral("error"));
    EXPECT_EQ(time.pendingCount(), 0) << "nothing waits for the time limit";
}

struct SearchCase {
    const char *name;
    const char *host;
    const char *exerciseId;
    const char *url;  // "" when nothing opens
};
void PrintTo(const SearchCase &c, std::ostream *os) { *os << c.name; }
class VideoSearch : public VideoPlayer, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(VideoSearch, OpensTheSearchForTheExerciseName) {
    const auto &c = GetParam();
    searchHost = QString::fromLatin1(c.host);
    make(QString::fromLatin1(c.exerciseId));
    player->openVideoSearch();
    settle();
    if (QLatin1String(c.url).isEmpty()) {
        EXPECT_TRUE(launcher.opened.empty());
        EXPECT_EQ(log.filter(QStringLiteral("No video search host")).size(), 1);
    } else {
        ASSERT_EQ(launcher.opened.size(), 1u);
        EXPECT_EQ(launcher.opened[0].toString(QUrl::FullyEncoded), QString::fromLatin1(c.url));
    }
}

const SearchCase kSearches[] = {
    {"UnderscoresBecomeSpaces", "https://search.test", "barbell_bench_press",
     "https://search.test/results?search_query=barbell%20bench%20press%20exercise"},
    {"BlanksAndSlashesAreEncoded", "https://search.test", "pull up/chin",
     "https://search.test/results?search_query=pull%20up%2Fchin%20exercise"},
    {"NoHostOpensNothing", "", "barbell_bench_press", ""},
    {"PlainHttpOpensNothing", "http://search.test", "squat", ""},
};
INSTANTIATE_TEST_SUITE_P(Table, VideoSearch, ::testing::ValuesIn(kSearches),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvella::test::exercise_video_player_test
