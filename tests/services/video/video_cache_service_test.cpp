#include "services/video/video_cache_service.h"

#include "domain/user/user_service_protocol.h"
#include "core/korvella_logger.h"
#include "platform/device/video_caching_proxy_protocol.h"
#include "support/await_task.h"
#include "support/virtual_time.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QSignalSpy>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <map>

namespace korvella::video_cache_service_test {
namespace {

using namespace std::chrono_literals;

class FakeUserService : public UserServiceProtocol {
public:
    std::shared_ptr<KorvellaUser> currentUser() const override { return nullptr; }
    std::optional<QString> currentUserId() const override {
        return signedIn ? std::optional<QString>(QStringLiteral("u1")) : std::nullopt;
    }
    std::optional<QString> currentUserFirstName() const override { return std::nullopt; }
    WeekDay firstDayOfWeek() const override { return WeekDay::monday; }
    std::optional<int> streakWeeklyWorkoutGoal() const override { return std::nullopt; }
    void setStreakWeeklyWorkoutGoal(int) override {}
    void saveUserInDatabase() override {}
    std::optional<QString> appVersion() const override { return std::nullopt; }
    bool isUserLoggedIn() const override { return signedIn; }
    bool isLocalUserDataLoaded() const override { return true; }
    bool isServerUserDataLoaded() const override { return true; }

    bool signedIn = true;
};

// Records what it is handed, with the virtual time it was handed at.
class FakeProxy : public VideoCachingProxyProtocol {
public:
    explicit FakeProxy(test::VirtualTime &time) : time_(time) {}
    QUrl localUrl(const QUrl &remote) override {
        if (refuseLocal) throw VideoProxyError("proxy down");
        return QUrl(QStringLiteral("http://127.0.0.1:9") + remote.path());
    }
    void precache(const QUrl &remote, int segmentCount) override {
        if (remote.path().contains(QStringLiteral("Broken"))) throw VideoProxyError("refused");
        handed.push_back({remote.toString(), segmentCount, time_.now().toMSecsSinceEpoch() - start_});
    }
    void clearCache() override {
        ++clears;
        if (failClears) throw VideoProxyError("store locked");
    }
    qint64 cacheSize() override { return size; }
    int removeCorruptedEntries() override {
        ++corruptionChecks;
        if (failClears) throw VideoProxyError("store locked");
        return corrupted;
    }
    bool failClears = false;

    struct Handed {
        QString address;
        int segments;
        qint64 atMs;
    };
    std::vector<Handed> handed;
    QStringList handedKeys() const {
        QStringList keys;
        for (const auto &h : handed) keys << QUrl(h.address).path().section(QLatin1Char('/'), 1, 1);
        return keys;
    }
    bool refuseLocal = false;
    int clears = 0;
    int corruptionChecks = 0;
    int corrupted = 0;
    qint64 size = 0;

private:
    test::VirtualTime &time_;
    qint64 start_ = time_.now().toMSecsSinceEpoch();
};

class FakeConnectivity : public Connectivity {
public:
    ConnectivityResults checkConnectivity() override {
        ++checks;
        return results;
    }
    void change(ConnectivityResults now) {
        results = std::move(now);
        Q_EMIT connectivityChanged(results);
    }
    ConnectivityResults results{ConnectivityResult::wifi};
    int checks = 0;
};

class VideoCacheServiceTest : public ::testing::Test {
protected:
    VideoCacheServiceTest() {
        KorvellaLogger::setSink([this](const LogEntry &e) {
            if (e.category == QLatin1String("korvella.video")) prints << e.message;
        });
    }
    ~VideoCacheServiceTest() override { KorvellaLogger::setSink(nullptr); }

    VideoCacheService &service(std::optional<QByteArray> mapping = QByteArray("{}")) {
        VideoCacheService::Options options;
        options.videoOrigin = QUrl(QStringLiteral("https://videos.example.test"));
        options.scheduler = &time;
        options.readKeyMapping = [this, mapping] {
            ++mappingReads;
            return mapping;
        };
        service_ = std::make_unique<VideoCacheService>(user, proxy, connectivity, options);
        return *service_;
    }
    int printed(const QString &text) const { return int(prints.count(text)); }
    bool printedStarting(const QString &start) const {
        return std::any_of(prints.begin(), prints.end(), [&](const QString &p) { return p.startsWith(start); });
    }

    test::VirtualTime time;
    FakeUserService user;
    FakeProxy proxy{time};
    FakeConnectivity connectivity;
    QStringList prints;
    int mappingReads = 0;
    std::unique_ptr<VideoCacheService> service_;
};

// --- Addresses and keys ---

TEST(VideoCacheKeys, CandidatesOfAKeyInOrderWithoutRepeats) {
    EXPECT_EQ(VideoCacheService::candidatesFor(QStringLiteral("Barbell Bench-Press")),
              (QStringList{QStringLiteral("Barbell Bench-Press"), QStringLiteral("Barbell_Bench-Press"),
                           QStringLiteral("barbell bench-press"), QStringLiteral("barbell_bench_press")}));
    EXPECT_EQ(VideoCacheService::candidatesFor(QStringLiteral("Dumbbell  Curl (Seated)!")),
              (QStringList{QStringLiteral("Dumbbell  Curl (Seated)!"), QStringLiteral("Dumbbell__Curl_(Seated)!"),
                           QStringLiteral("dumbbell  curl (seated)!"), QStringLiteral("dumbbell_curl_(seated)!"),
                           QStringLiteral("dumbbell_curl_(seated)")}));
    EXPECT_EQ(VideoCacheService::candidatesFor(QStringLiteral("squat")), QStringList{QStringLiteral("squat")});
}

struct DrillCase {
    const char *name;
    const char *key;
    const char *video;  // empty: no fallback
};
void PrintTo(const DrillCase &c, std::ostream *os) { *os << c.name; }

const DrillCase kDrills[] = {
    {"Ickey", "Ickey Shuffle", "Lateral_Shuffle"},
    {"AgilityLadder", "Agility Ladder In-Outs", "Lateral_Shuffle"},
    {"SpanishLadder", "Escalera de agilidad", "Lateral_Shuffle"},
    {"ProAgility", "Pro-Agility Drill", "Lateral_Shuffle"},
    {"FiveTenFive", "5-10-5 Drill", "Lateral_Shuffle"},
    {"Shuttle", "Shuttle Run", "Lateral_Shuffle"},
    {"Cones", "Agility Cone Weave", "Lateral_Shuffle"},
    {"SpanishCones", "Agility conos", "Lateral_Shuffle"},
    {"SprintReaction", "Reaction Sprint", "Sprint_Against_Wall"},
    {"SprintAccentedReaction", "Sprint de reacción", "Sprint_Against_Wall"},
    {"SprintMetres", "Sprint 20 metros", "Sprint_Against_Wall"},
    {"SprintMeters", "40 Meter Sprint", "Sprint_Against_Wall"},
    {"SprintAlone", "Sprint", ""},
    {"Bound", "Lateral Bounds", "Speed_Skaters"},
    {"SpanishPlyoJumps", "Saltos pliométricos largos", "Speed_Skaters"},
    {"PlyoJumpsMissingWord", "Saltos pliométricos", ""},
    {"NoRule", "Barbell Squat", ""},
    {"OnlySymbols", "¡¿!?", ""},
};

class DrillFallback : public ::testing::TestWithParam<DrillCase> {};
TEST_P(DrillFallback, GivesTheTableVideo) {
    const auto &c = GetParam();
    const auto video = VideoCacheService::drillFallback(QString::fromUtf8(c.key));
    if (*c.video) {
        EXPECT_EQ(video, QString::fromUtf8(c.video));
    } else {
        EXPECT_EQ(video, std::nullopt);
    }
}
INSTANTIATE_TEST_SUITE_P(Table, DrillFallback, ::testing::ValuesIn(kDrills),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(VideoCacheServiceTest, StreamAddressTrimsJoinsAndCompletesTheQuality) {
    auto &s = service();
    EXPECT_EQ(s.getRemoteVideoUrl(QStringLiteral("  Push  Up "), QStringLiteral("720")),
              QStringLiteral("https://videos.example.test/Push_Up/out_720p/index.m3u8"));
    EXPECT_EQ(s.getRemoteVideoUrl(QStringLiteral("Squat"), QStringLiteral("480p")),
              QStringLiteral("https://videos.example.test/Squat/out_480p/index.m3u8"));
}

TEST_F(VideoCacheServiceTest, ResolvesThroughTheMappingThenTheDrillsThenItself) {
    auto &s = service(QByteArray(R"({"barbell_bench_press": "Bench_Press_BB", "Ickey Shuffle": "",
                                     "Plank": 42})"));
    EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral(" Barbell Bench-Press ")), QStringLiteral("Bench_Press_BB"));
    EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral("Ickey Shuffle")), QStringLiteral("Lateral_Shuffle"));
    EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral("Plank")), QStringLiteral("42"));
    EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral(" Goblet Squat ")), QStringLiteral("Goblet Squat"));
    EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral("   ")), QStringLiteral("   "));
    EXPECT_EQ(s.getResolvedRemoteVideoUrl(QStringLiteral("Barbell Bench-Press")),
              QStringLiteral("https://videos.example.test/Bench_Press_BB/out_720p/index.m3u8"));
    EXPECT_EQ(mappingReads, 1);
}

TEST_F(VideoCacheServiceTest, MissingOrMalformedMappingIsEmptyAndPrintedOnce) {
    for (const std::optional<QByteArray> &mapping :
         {std::optional<QByteArray>(), std::optional<QByteArray>("{not json"), std::optional<QByteArray>("[1, 2]")}) {
        prints.clear();
        mappingReads = 0;
        auto &s = service(mapping);
        EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral("Ickey Shuffle")), QStringLiteral("Lateral_Shuffle"));
        EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral("Push Up")), QStringLiteral("Push Up"));
        EXPECT_EQ(mappingReads, 1);
        EXPECT_EQ(std::count_if(prints.begin(), prints.end(),
                                [](const QString &p) {
                                    return p.startsWith(QStringLiteral("📹 VIDEO_CACHE: Failed to load video key mapping: "));
                                }),
                  1);
    }
}

TEST_F(VideoCacheServiceTest, TheBundledMappingResolvesTheAliasForms) {
    VideoCacheService::Options options;
    options.videoOrigin = QUrl(QStringLiteral("https://videos.example.test"));
    options.scheduler = &time;
    VideoCacheService s(user, proxy, connectivity, options);
    EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral("Leg Swings")), QStringLiteral("Standing_Leg_Swings_(Forward_and_Backward)"));
    EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral("machine-leg-curl")), QStringLiteral("Seated_Leg_Curl"));
    EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral("Leg Curl Machine")), QStringLiteral("Seated_Leg_Curl"));
    EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral("Sled Push Laps")), QStringLiteral("Sled_Push"));
    EXPECT_EQ(s.resolveVideoExerciseId(QStringLiteral(" Seated_Leg_Curl ")), QStringLiteral("Seated_Leg_Curl"));
    EXPECT_FALSE(printedStarting(QStringLiteral("📹 VIDEO_CACHE: Failed to load video key mapping: ")));
}

TEST_F(VideoCacheServiceTest, CachedAddressComesFromTheProxyElseTheStream) {
    auto &s = service();
    EXPECT_EQ(s.getCachedVideoUrl(QStringLiteral("Push Up")),
              QStringLiteral("http://127.0.0.1:9/Push_Up/out_720p/index.m3u8"));
    EXPECT_TRUE(printedStarting(QStringLiteral("💾 📹 VIDEO_CACHE: Cache URL for Push Up → http://127.0.0.1:9/")));
    proxy.refuseLocal = true;
    EXPECT_EQ(s.getCachedVideoUrl(QStringLiteral("Push Up")),
              QStringLiteral("https://videos.example.test/Push_Up/out_720p/index.m3u8"));
    EXPECT_EQ(printed(QStringLiteral("🌐 📹 VIDEO_CACHE: Cache miss for Push Up, using network URL: proxy down")), 1);
}

// --- Manifest check, against a loopback host ---

class ManifestHost {
public:
    ManifestHost() {
        server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            const QString path = request.url().path();
            ++hits[path];
            methods << request.method();
            using S = QHttpServerResponder::StatusCode;
            S status = S::Ok;
            if (path.startsWith(QStringLiteral("/missing"))) status = S::NotFound;
            if (path.startsWith(QStringLiteral("/forbidden"))) status = S::Forbidden;
            if (path.startsWith(QStringLiteral("/broken"))) status = S::InternalServerError;
            if (path.startsWith(QStringLiteral("/moved"))) status = S::NotModified;
            responder.write(status);
        });
        port = server.listen(QHostAddress::LocalHost);
    }
    QString url(const char *path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(path)); }
    QHttpServer server;
    std::map<QString, int> hits;
    QList<QHttpServerRequest::Method> methods;
    int port = 0;
};

// Runs the check, turning the event loop; `whilePending` runs once the
// request is out (to move virtual time).
std::optional<std::optional<bool>> check(VideoCacheService &s, const QString &address,
                                         std::function<void()> whilePending = {}, int limitMs = 5000) {
    auto result = std::make_shared<std::optional<std::optional<bool>>>();
    runDetached([&s, address, result]() -> QCoro::Task<void> {
        *result = co_await s.isRemoteVideoManifestAvailable(address);
    });
    QElapsedTimer clock;
    clock.start();
    bool nudged = false;
    while (!*result && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (whilePending && !nudged && clock.elapsed() > 200) {
            whilePending();
            nudged = true;
        }
    }
    return *result;
}

TEST_F(VideoCacheServiceTest, ManifestAnswersAreRememberedOnlyWhenTheyAreDefinite) {
    ManifestHost host;
    ASSERT_GT(host.port, 0);
    auto &s = service();
    struct Row {
        const char *path;
        std::optional<bool> answer;
        int hitsAfterTwo;
    };
    const Row rows[] = {{"/ok/index.m3u8", true, 1},
                        {"/missing/index.m3u8", false, 1},
                        {"/forbidden/index.m3u8", false, 1},
                        {"/broken/index.m3u8", std::nullopt, 2},
                        {"/moved/index.m3u8", std::nullopt, 2}};
    for (const Row &row : rows) {
        for (int i = 0; i < 2; ++i) {
            const auto answer = check(s, host.url(row.path));
            ASSERT_TRUE(answer.has_value()) << row.path;
            EXPECT_EQ(*answer, row.answer) << row.path;
        }
        EXPECT_EQ(host.hits[QString::fromLatin1(row.path)], row.hitsAfterTwo) << row.path;
    }
    for (auto m : host.methods) EXPECT_EQ(m, QHttpServerRequest::Method::Head);
}

TEST_F(VideoCacheServiceTest, ManifestCheckGivesUpAfterThreeSecondsWithoutRemembering) {
    QTcpServer silent;  // accepts and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    auto &s = service();
    const QString address = QStringLiteral("http://127.0.0.1:%1/slow/index.m3u8").arg(silent.serverPort());
    const auto early = check(s, address, [&] { time.advance(2999ms); }, 600);
    EXPECT_FALSE(early.has_value());  // still waiting just before the limit
    time.advance(1ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(printedStarting(QStringLiteral("📹 VIDEO_CACHE: Manifest check inconclusive: ")));
    // Not remembered: the next check asks again (and is cut short again).
    prints.clear();
    const auto again = check(s, address, [&] { time.advance(3000ms); });
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, std::nullopt);
    EXPECT_TRUE(printedStarting(QStringLiteral("📹 VIDEO_CACHE: Manifest check inconclusive: ")));
}

// --- The queue ---

TEST_F(VideoCacheServiceTest, SignedOutOrPausedQueuesNothing) {
    auto &s = service();
    user.signedIn = false;
    s.queueVideos({QStringLiteral("Squat")});
    EXPECT_EQ(printed(QStringLiteral("🚫 📹 VIDEO_CACHE: Video caching skipped - user not authenticated")), 1);
    user.signedIn = true;
    s.pauseDownloads();
    s.queueVideos({QStringLiteral("Squat")});
    EXPECT_EQ(printed(QStringLiteral("⏸️ 📹 VIDEO_CACHE: Downloads paused, skipping queue operation")), 1);
    EXPECT_TRUE(s.pendingKeys().isEmpty());
    time.advance(10s);
    EXPECT_TRUE(proxy.handed.empty());
    EXPECT_EQ(time.pendingCount(), 0);
}

TEST_F(VideoCacheServiceTest, DuplicatesAndBlanksAreCountedAndEachKeyIsHandedOverOnceSpaced) {
    auto &s = service();
    QSignalSpy changed(&s, &VideoCacheService::changed);
    s.queueVideos({QStringLiteral("Squat"), QStringLiteral(" Squat "), QStringLiteral("   "), QStringLiteral("Push Up"),
                   QStringLiteral("Lunge")});
    EXPECT_EQ(printed(QStringLiteral("🎬 📹 VIDEO_CACHE: queueVideos() called with 5 exercises: Squat,  Squat ,    , Push Up, Lunge")), 1);
    EXPECT_EQ(printed(QStringLiteral("⏳ 📹 VIDEO_CACHE: Squat already in queue, skipping")), 1);
    EXPECT_EQ(printed(QStringLiteral("📊 📹 VIDEO_CACHE: Queue Summary: +3 new, 1 already queued")), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(s.isProcessing());

    time.advance(1999ms);
    EXPECT_TRUE(proxy.handed.empty());  // the debounce
    time.advance(1ms);
    time.advance(1s);
    ASSERT_EQ(proxy.handed.size(), 3u);
    EXPECT_EQ(proxy.handedKeys(), (QStringList{QStringLiteral("Squat"), QStringLiteral("Push_Up"), QStringLiteral("Lunge")}));
    EXPECT_EQ(proxy.handed[0].atMs, 2000);
    EXPECT_EQ(proxy.handed[1].atMs, 2250);
    EXPECT_EQ(proxy.handed[2].atMs, 2500);
    EXPECT_EQ(proxy.handed[0].segments, 1);
    EXPECT_EQ(proxy.handed[0].address, QStringLiteral("https://videos.example.test/Squat/out_720p/index.m3u8"));
    EXPECT_EQ(printed(QStringLiteral("📥 📹 VIDEO_CACHE: Queued Push Up for cache")), 1);
    EXPECT_TRUE(s.isInitialized());  // the first worked queue initialised it
    EXPECT_EQ(printed(QStringLiteral("🔄 📹 VIDEO_CACHE: Service not initialized, initializing now...")), 1);

    // Handed over once: asking again counts it as queued and schedules nothing.
    s.queueVideos({QStringLiteral("Lunge")});
    EXPECT_EQ(printed(QStringLiteral("ℹ️ 📹 VIDEO_CACHE: No new videos queued")), 1);
    EXPECT_EQ(time.pendingCount(), 0);
    EXPECT_TRUE(s.isProcessing());  // keys handed over count until cleared
}

TEST_F(VideoCacheServiceTest, APendingTimerIsNotRestartedByMoreKeys) {
    auto &s = service();
    s.queueVideos({QStringLiteral("A")});
    time.advance(1500ms);
    s.queueVideos({QStringLiteral("B")});
    time.advance(500ms);
    ASSERT_EQ(proxy.handed.size(), 1u);
    EXPECT_EQ(proxy.handed[0].atMs, 2000);
    time.advance(250ms);
    ASSERT_EQ(proxy.handed.size(), 2u);
    EXPECT_EQ(proxy.handed[1].atMs, 2250);
}

TEST_F(VideoCacheServiceTest, WifiOnlyOnCellularRechecksEveryTwoSecondsUntilTheNetworkChanges) {
    auto &s = service();
    s.initialize();
    s.updateSettings(true);
    connectivity.results = {ConnectivityResult::mobile};
    s.queueVideos({QStringLiteral("Squat")});
    time.advance(2s);
    EXPECT_EQ(connectivity.checks, 1);
    time.advance(2s);
    EXPECT_EQ(connectivity.checks, 2);
    time.advance(2s);
    EXPECT_EQ(connectivity.checks, 3);
    EXPECT_TRUE(proxy.handed.empty());
    EXPECT_EQ(printed(QStringLiteral("🚫 📹 VIDEO_CACHE: Cannot download - connectivity check failed")), 3);

    connectivity.change({ConnectivityResult::wifi});
    EXPECT_EQ(printed(QStringLiteral("🌐 Connectivity changed: [ConnectivityResult.wifi]")), 1);
    time.advance(2s);
    EXPECT_EQ(proxy.handedKeys(), QStringList{QStringLiteral("Squat")});
}

TEST_F(VideoCacheServiceTest, PausingStopsTheRechecksAndResumingStartsThemAgain) {
    auto &s = service();
    connectivity.results = {ConnectivityResult::none};
    s.queueVideos({QStringLiteral("Squat")});
    time.advance(2s);
    EXPECT_EQ(connectivity.checks, 1);
    s.pauseDownloads();
    time.advance(2s);  // the re-check already scheduled runs, and stops there
    time.advance(10s);
    EXPECT_EQ(connectivity.checks, 2);
    connectivity.results = {ConnectivityResult::ethernet};
    s.resumeDownloads();
    time.advance(2s);
    EXPECT_EQ(proxy.handedKeys(), QStringList{QStringLiteral("Squat")});
}

TEST_F(VideoCacheServiceTest, AFailedHandOverCanBeQueuedAgain) {
    auto &s = service();
    s.queueVideos({QStringLiteral("Broken Drill"), QStringLiteral("Squat")});
    time.advance(3s);
    EXPECT_EQ(proxy.handedKeys(), QStringList{QStringLiteral("Squat")});
    EXPECT_EQ(s.queuedKeys(), QStringList{QStringLiteral("Squat")});
    EXPECT_EQ(printed(QStringLiteral("❌ 📹 VIDEO_CACHE: Failed to queue Broken Drill: refused")), 1);
    prints.clear();
    s.queueVideos({QStringLiteral("Broken Drill")});
    EXPECT_EQ(printed(QStringLiteral("📊 📹 VIDEO_CACHE: Queue Summary: +1 new, 0 already queued")), 1);
}

struct NetworkCase {
    const char *name;
    ConnectivityResults results;
    bool wifiOnly;
    bool allowed;
};
void PrintTo(const NetworkCase &c, std::ostream *os) { *os << c.name; }
const NetworkCase kNetworks[] = {
    {"Empty", {}, false, false},
    {"None", {ConnectivityResult::none}, false, false},
    {"NoneBesideWifi", {ConnectivityResult::wifi, ConnectivityResult::none}, false, false},
    {"Cellular", {ConnectivityResult::mobile}, false, true},
    {"CellularWifiOnly", {ConnectivityResult::mobile}, true, false},
    {"WifiWifiOnly", {ConnectivityResult::wifi}, true, true},
    {"EthernetWifiOnly", {ConnectivityResult::ethernet}, true, true},
    {"CellularAndWifiWifiOnly", {ConnectivityResult::mobile, ConnectivityResult::wifi}, true, true},
};
class NetworkRule : public ::testing::TestWithParam<NetworkCase> {};
TEST_P(NetworkRule, AllowsDownloading) {
    EXPECT_EQ(VideoCacheService::isDownloadAllowed(GetParam().results, GetParam().wifiOnly), GetParam().allowed);
}
INSTANTIATE_TEST_SUITE_P(Table, NetworkRule, ::testing::ValuesIn(kNetworks),
                         [](const auto &info) { return std::string(info.param.name); });

// --- Sign-in and settings ---

TEST_F(VideoCacheServiceTest, EnablingForASignedInUserInitialisesOnce) {
    auto &s = service();
    user.signedIn = false;
    test::awaitTask(s.enableCachingForAuthenticatedUser());
    EXPECT_FALSE(s.isInitialized());
    EXPECT_EQ(printed(QStringLiteral("🚫 📹 VIDEO_CACHE: Cannot enable caching - user not authenticated")), 1);
    user.signedIn = true;
    test::awaitTask(s.enableCachingForAuthenticatedUser());
    test::awaitTask(s.enableCachingForAuthenticatedUser());
    EXPECT_TRUE(s.isInitialized());
    EXPECT_EQ(printed(QStringLiteral("✅ 📹 VIDEO_CACHE: Service initialized successfully")), 1);
    EXPECT_EQ(printed(QStringLiteral("✅ 📹 VIDEO_CACHE: Video caching enabled for authenticated user")), 2);
    s.initialize();
    EXPECT_EQ(printed(QStringLiteral("ℹ️ 📹 VIDEO_CACHE: Already initialized, skipping")), 1);
}

TEST_F(VideoCacheServiceTest, SettingsControlsNotifyAndClearingDropsTheQueue) {
    auto &s = service();
    QSignalSpy changed(&s, &VideoCacheService::changed);
    s.updateSettings(true);
    EXPECT_TRUE(s.isWifiOnly());
    s.pauseDownloads();
    EXPECT_TRUE(s.isPaused());
    s.resumeDownloads();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(time.pendingCount(), 0);  // nothing pending: nothing scheduled

    s.queueVideos({QStringLiteral("A"), QStringLiteral("B")});
    EXPECT_TRUE(s.clearAllCache());
    EXPECT_EQ(proxy.clears, 1);
    EXPECT_TRUE(s.pendingKeys().isEmpty());
    EXPECT_FALSE(s.isProcessing());
    EXPECT_EQ(printed(QStringLiteral("🧹 📹 VIDEO_CACHE: All cache cleared successfully")), 1);
    time.advance(5s);
    EXPECT_TRUE(proxy.handed.empty());  // the timer went with the queue
}

TEST_F(VideoCacheServiceTest, CacheSizeIsTheProxysStoreFormatted) {
    auto &s = service();
    const std::pair<qint64, const char *> sizes[] = {
        {0, "0.0 KB"}, {1536, "1.5 KB"}, {1048575, "1024.0 KB"}, {1048576, "1.0 MB"}, {5347738, "5.1 MB"}};
    for (const auto &[bytes, text] : sizes) {
        proxy.size = bytes;
        EXPECT_EQ(s.getCacheSize(), bytes);
        EXPECT_EQ(s.getFormattedCacheSize(), QString::fromLatin1(text));
    }
}

TEST_F(VideoCacheServiceTest, ClearingCorruptedEntriesAsksTheProxyAndLogsHowMany) {
    auto &s = service();
    proxy.corrupted = 2;
    EXPECT_TRUE(s.clearCorruptedCache());
    EXPECT_EQ(proxy.corruptionChecks, 1);
    EXPECT_EQ(printed(QStringLiteral("🧹 📹 VIDEO_CACHE: Removed 2 corrupted cache entries")), 1);
}

TEST_F(VideoCacheServiceTest, AFailedClearSaysSo) {
    auto &s = service();
    proxy.failClears = true;
    EXPECT_FALSE(s.clearAllCache());
    EXPECT_FALSE(s.clearCorruptedCache());
}

TEST_F(VideoCacheServiceTest, DisposeDropsTheTimerAndTheSubscription) {
    auto &s = service();
    s.initialize();
    s.queueVideos({QStringLiteral("A")});
    s.dispose();
    time.advance(5s);
    EXPECT_TRUE(proxy.handed.empty());
    connectivity.change({ConnectivityResult::wifi});
    EXPECT_EQ(printed(QStringLiteral("🌐 Connectivity changed: [ConnectivityResult.wifi]")), 0);
}

}  // namespace
}  // namespace korvella::video_cache_service_test
