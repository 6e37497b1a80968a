#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "core/korvella_logger.h"
#include "platform/apple/store_review.h"
#include "platform/apple/tracking_permission.h"
#include "platform/cloud/bug_reporter.h"
#include "platform/cloud/crash_reporter.h"
#include "platform/cloud/json_lines_recorder.h"
#include "platform/cloud/local_analytics_sinks.h"
#include "platform/cloud/support_chat.h"
#include "support/await_task.h"
#include "support/virtual_time.h"
#include "services/analytics/analytics_service.h"
#include "services/feedback/feedback_service.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <set>
#include <tuple>

namespace analytics_service_test {

using namespace korvella;
using korvella::test::awaitTask;
using korvella::test::VirtualTime;
using namespace std::chrono_literals;

namespace {

constexpr char kAnalyticsToken[] = "aaaa1111bbbb2222cccc3333dddd4444";
constexpr char kAnalyticsApiKey[] = "eeee5555ffff6666aaaa7777bbbb8888";
constexpr char kAttributionKey[] = "attributionKey0123456789ab";
constexpr char kBugToken[] = "0123456789abcdef0123456789abcdef";
constexpr char kChatToken[] = "Chat0Token1Of2Letters3And4Digit5";
constexpr char kPushToken[] = "push-token-7f3e9a1c";

class FakeUserService : public UserServiceProtocol {
public:
    std::shared_ptr<KorvellaUser> currentUser() const override { return user; }
    std::optional<QString> currentUserId() const override { return user ? user->userId : std::nullopt; }
    std::optional<QString> currentUserFirstName() const override { return std::nullopt; }
    WeekDay firstDayOfWeek() const override { return WeekDay::monday; }
    std::optional<int> streakWeeklyWorkoutGoal() const override { return std::nullopt; }
    void setStreakWeeklyWorkoutGoal(int) override {}
    void saveUserInDatabase() override {}
    std::optional<QString> appVersion() const override { return QStringLiteral("3.2.1"); }
    bool isUserLoggedIn() const override { return currentUserId().has_value(); }
    bool isLocalUserDataLoaded() const override { return user != nullptr; }
    bool isServerUserDataLoaded() const override { return user != nullptr; }

    using UserServiceProtocol::announce;
    int changeListeners() const { return receivers(SIGNAL(changed(QString))); }
    std::shared_ptr<KorvellaUser> user;
};

std::shared_ptr<KorvellaUser> makeUser(const QString &id, std::optional<QString> email) {
    auto user = KorvellaUser::create(Json::object(), id);
    user->accountDetails->email = email;
    user->accountDetails->firstName = QStringLiteral("Ada");
    user->accountDetails->countryCode = QStringLiteral("GB");
    user->accountDetails->pushToken = QString::fromLatin1(kPushToken);
    user->bodyMetrics->birthDate = QDateTime(QDate(1990, 3, 7), QTime(0, 0), Qt::UTC);
    user->bodyMetrics->gender = UserGender::female;
    user->bodyMetrics->goal = GoalType::strength;
    return user;
}

class Analytics : public ::testing::Test {
protected:
    Analytics() { time.install(); }
    ~Analytics() override { KorvellaLogger::setSink(nullptr); }

    AnalyticsService &service() {
        if (!service_) {
            service_ = std::make_unique<AnalyticsService>(
                AnalyticsSinks{cloud, first, second, third, deepLink, advertising, attribution, feedback, crash},
                tracking, users, [this] { return userReady; },
                AnalyticsSettings{EAppEnvironment::production, kAnalyticsToken, kAnalyticsApiKey, kAttributionKey,
                                  QStringLiteral("3.2.1")},
                [this] { return locale; });
        }
        return *service_;
    }
    // Lets the first product-analytics set-up end.
    void makeFirstSinkReady() {
        service();
        time.advance(500ms);
        ASSERT_TRUE(service().isFirstProductAnalyticsReady());
    }
    size_t mark() const { return recorder->lines().size(); }
    // "sink:call" for each line recorded since `from`, leaving out the
    // support chat, whose calls wait for its initialisation.
    std::vector<std::string> callsSince(size_t from) const {
        std::vector<std::string> out;
        const auto lines = recorder->lines();
        for (size_t i = from; i < lines.size(); ++i) {
            if (lines[i].at("sink") == LocalSupportChat::sinkName) continue;
            out.push_back(lines[i].at("sink").get<std::string>() + ":" + lines[i].at("call").get<std::string>());
        }
        return out;
    }
    std::vector<Json> linesOf(const char *sink, const char *call, size_t from = 0) const {
        std::vector<Json> out;
        const auto lines = recorder->lines();
        for (size_t i = from; i < lines.size(); ++i) {
            if (lines[i].at("sink") == sink && lines[i].at("call") == call) out.push_back(lines[i]);
        }
        return out;
    }

    QTemporaryDir dir;
    VirtualTime time;
    std::shared_ptr<JsonLinesRecorder> recorder =
        std::make_shared<JsonLinesRecorder>(dir.filePath(QString::fromLatin1(kIntegrationsRecordFileName)));
    LocalCloudAnalytics cloud{recorder};
    LocalFirstProductAnalytics first{recorder, 500ms, time};
    LocalSecondProductAnalytics second{recorder};
    LocalThirdProductAnalytics third{recorder};
    LocalDeepLinkAttribution deepLink{recorder};
    LocalAdvertisingEvents advertising{recorder};
    LocalInstallAttribution attribution{recorder};
    LocalBugReporter bugReporter{recorder};
    LocalSupportChat chat{recorder, time};
    DesktopStoreReview review;
    FeedbackService feedback{bugReporter, chat, review, {kBugToken, kChatToken}};
    LocalCrashReporter crash{dir.filePath(QStringLiteral("crash_reports.jsonl"))};
    int trackingQuestions = 0;
    bool allowTracking = true;
    StoredTrackingPermission tracking{dir.filePath(QString::fromLatin1(kTrackingPermissionFileName)),
                                      [this]() -> QCoro::Task<bool> {
                                          ++trackingQuestions;
                                          co_return allowTracking;
                                      }};
    FakeUserService users;
    bool userReady = false;
    QString locale = QStringLiteral("de_DE");
    std::unique_ptr<AnalyticsService> service_;
};

TEST_F(Analytics, ConstructionSetsUpTheSinks) {
    service();
    EXPECT_EQ(callsSince(0), (std::vector<std::string>{
                                 "bug_reporter:start", "bug_reporter:setWelcomeMessageMode",
                                 "bug_reporter:setPrimaryColor", "bug_reporter:setReproStepsEnabled",
                                 "second_product_analytics:init", "advertising_events:setAutoLogAppEventsEnabled",
                                 "deep_link:init", "install_attribution:configure",
                                 "advertising_events:logActivateApp"}));
    EXPECT_FALSE(service().isFirstProductAnalyticsReady());
    EXPECT_EQ(linesOf("advertising_events", "setAutoLogAppEventsEnabled").at(0).at("enabled"), false);
    EXPECT_EQ(linesOf("install_attribution", "configure").at(0).at("debug"), false);
    time.advance(500ms);
    const auto init = linesOf("first_product_analytics", "init");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].at("opt_out_tracking_default"), false);
    EXPECT_EQ(init[0].at("track_automatic_events"), true);
    EXPECT_EQ(init[0].at("token_given"), true);
}

struct OrderCase {
    const char *name;
    std::function<void(AnalyticsService &)> operation;
    std::vector<std::string> calls;
};
void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.name; }

const std::vector<std::string> kResetCalls{"cloud_analytics:resetAnalyticsData", "second_product_analytics:reset",
                                           "first_product_analytics:reset", "advertising_events:clearUserData",
                                           "third_product_analytics:reset"};

std::vector<std::string> plus(std::vector<std::string> calls, const std::string &more) {
    calls.push_back(more);
    return calls;
}

const OrderCase kOrderCases[] = {
    {"Event",
     [](AnalyticsService &s) { s.logCustomEvent(KVAnalyticsEvent::finish_workout); },
     {"cloud_analytics:logEvent", "first_product_analytics:track", "second_product_analytics:logEvent",
      "deep_link:trackCustomEvent", "third_product_analytics:capture", "bug_reporter:logUserEvent"}},
    {"EventWithParameters",
     [](AnalyticsService &s) {
         Json p{{"sets", 3}};
         s.logCustomEventWithParameters(KVAnalyticsEvent::swap_exercise, p);
     },
     {"first_product_analytics:track", "cloud_analytics:logEvent", "second_product_analytics:logEvent",
      "deep_link:trackCustomEvent", "bug_reporter:logUserEvent", "third_product_analytics:capture"}},
    {"SignUp",
     [](AnalyticsService &s) { s.logSignupEvent(); },
     {"cloud_analytics:logSignUp", "second_product_analytics:logEvent", "first_product_analytics:track",
      "bug_reporter:logUserEvent", "deep_link:trackStandardEvent", "third_product_analytics:capture",
      "advertising_events:logCompletedRegistration", "install_attribution:logEvent"}},
    {"LogIn",
     [](AnalyticsService &s) { s.logLoginEvent(); },
     {"cloud_analytics:logLogin", "second_product_analytics:logEvent", "first_product_analytics:track",
      "bug_reporter:logUserEvent", "deep_link:trackStandardEvent", "third_product_analytics:capture",
      "install_attribution:logEvent"}},
    {"KeyEvent", [](AnalyticsService &s) { s.logKeyEvent(); }, {"deep_link:trackStandardEvent"}},
    {"LogOut", [](AnalyticsService &s) { s.logOut(); }, plus(kResetCalls, "deep_link:logout")},
    {"DeleteAllUserData", [](AnalyticsService &s) { awaitTask(s.deleteAllUserData()); }, kResetCalls},
    {"Identify",
     [](AnalyticsService &s) { s.identify(*makeUser(QStringLiteral("uid-1"), QStringLiteral("ada@example.com"))); },
     {"second_product_analytics:setUserId", "cloud_analytics:setUserProperty", "cloud_analytics:setUserProperty",
      "cloud_analytics:setUserProperty", "cloud_analytics:setUserProperty", "cloud_analytics:setUserProperty",
      "cloud_analytics:setUserProperty", "cloud_analytics:setUserProperty", "cloud_analytics:setUserProperty",
      "cloud_analytics:setUserProperty", "second_product_analytics:identify", "bug_reporter:identifyUser",
      "bug_reporter:setUserAttribute", "bug_reporter:setUserAttribute", "bug_reporter:setUserAttribute",
      "bug_reporter:setUserAttribute", "bug_reporter:setUserAttribute", "bug_reporter:setUserAttribute",
      "deep_link:setIdentity", "first_product_analytics:identify", "third_product_analytics:identify",
      "advertising_events:setUserData", "advertising_events:setUserId", "install_attribution:setUserId",
      "install_attribution:setAdvancedMatching"}},
};

class AnalyticsOrder : public Analytics, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(AnalyticsOrder, ReachesTheSinksInOrder) {
    awaitTask(tracking.request());  // granted
    makeFirstSinkReady();
    const size_t from = mark();
    GetParam().operation(service());
    EXPECT_EQ(callsSince(from), GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Table, AnalyticsOrder, ::testing::ValuesIn(kOrderCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Analytics, AnEventBeforeTheFirstSinkIsReadySkipsOnlyThatSink) {
    service();
    size_t from = mark();
    service().logCustomEvent(KVAnalyticsEvent::start_workout);
    EXPECT_EQ(callsSince(from),
              (std::vector<std::string>{"cloud_analytics:logEvent", "second_product_analytics:logEvent",
                                        "deep_link:trackCustomEvent", "third_product_analytics:capture",
                                        "bug_reporter:logUserEvent"}));
    time.advance(500ms);
    from = mark();
    service().logCustomEvent(KVAnalyticsEvent::start_workout);
    ASSERT_EQ(linesOf("first_product_analytics", "track", from).size(), 1u);
    EXPECT_EQ(linesOf("first_product_analytics", "track", from)[0].at("event"), "start_workout");
}

TEST_F(Analytics, ParametersGetTheLanguageInTheCallersMapAndAnOverrideName) {
    makeFirstSinkReady();
    Json parameters{{"language", "xx"}, {"card", "weight"}};
    service().logCustomEventWithParameters(KVAnalyticsEvent::share_workout_card, parameters,
                                           QStringLiteral("share_all_cards_to_tiktok"));
    EXPECT_EQ(parameters, (Json{{"language", "de_DE"}, {"card", "weight"}}));
    for (const auto &[sink, call, key] : {std::tuple{"cloud_analytics", "logEvent", "name"},
                                          {"first_product_analytics", "track", "event"},
                                          {"second_product_analytics", "logEvent", "event"},
                                          {"deep_link", "trackCustomEvent", "name"},
                                          {"bug_reporter", "logUserEvent", "name"},
                                          {"third_product_analytics", "capture", "event"}}) {
        const auto lines = linesOf(sink, call);
        ASSERT_EQ(lines.size(), 1u) << sink;
        EXPECT_EQ(lines[0].at(key), "share_all_cards_to_tiktok") << sink;
    }
    // Without a map the service makes one.
    Json none;
    service().logCustomEventWithParameters(KVAnalyticsEvent::copy_to_next_sets, none);
    EXPECT_EQ(none, (Json{{"language", "de_DE"}}));
}

TEST_F(Analytics, AnAbsentValueIsTextForTheCloudAndRefusedByTheThirdSink) {
    makeFirstSinkReady();
    std::vector<QString> logLines;
    KorvellaLogger::setSink([&](const LogEntry &e) { logLines.push_back(e.message); });
    Json parameters{{"food", nullptr}, {"grams", 120}, {"exact", true}};
    service().logCustomEventWithParameters(KVAnalyticsEvent::search_food_name, parameters);
    EXPECT_EQ(linesOf("cloud_analytics", "logEvent").at(0).at("parameters"),
              (Json{{"food", "null"}, {"grams", "120"}, {"exact", "true"}, {"language", "de_DE"}}));
    EXPECT_EQ(linesOf("second_product_analytics", "logEvent").at(0).at("properties").at("food"), nullptr);
    EXPECT_EQ(linesOf("first_product_analytics", "track").size(), 1u);
    EXPECT_TRUE(linesOf("third_product_analytics", "capture").empty());
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const QString &l) {
        return l.contains(QLatin1String("third product analytics")) && l.contains(QLatin1String("food"));
    }));
}

TEST_F(Analytics, AUserWithoutEmailIsIdentifiedNowhere) {
    awaitTask(tracking.request());
    makeFirstSinkReady();
    const size_t from = mark();
    users.user = makeUser(QStringLiteral("uid-2"), std::nullopt);
    userReady = true;
    users.announce();
    service().identify(*users.user);
    time.advance(0ms);
    EXPECT_EQ(callsSince(from), std::vector<std::string>{});
    EXPECT_TRUE(linesOf("support_chat", "identify", from).empty());
    EXPECT_TRUE(crash.userIdentifier().isEmpty());
    EXPECT_TRUE(crash.customKeys().isEmpty());
}

TEST_F(Analytics, TheUserIsIdentifiedOncePerProcessAndNotAgainAfterLogOut) {
    makeFirstSinkReady();
    users.user = makeUser(QStringLiteral("uid-1"), QStringLiteral("ada@example.com"));
    users.announce();  // data not loaded yet
    EXPECT_TRUE(linesOf("second_product_analytics", "setUserId").empty());
    userReady = true;
    users.announce();
    users.announce(QStringLiteral("firstName"));
    EXPECT_EQ(linesOf("second_product_analytics", "setUserId").size(), 1u);
    EXPECT_EQ(service().identifiedUser(), users.user);

    service().logOut();
    users.user = makeUser(QStringLiteral("uid-9"), QStringLiteral("grace@example.com"));
    users.announce();
    EXPECT_EQ(linesOf("second_product_analytics", "setUserId").size(), 1u);
    // The sign-in screen's own call identifies the new user.
    service().identify(*users.user);
    const auto ids = linesOf("second_product_analytics", "setUserId");
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids[1].at("user_id"), "uid-9");

    // After dispose the service no longer follows the user service.
    service().dispose();
    EXPECT_EQ(users.changeListeners(), 0);
}

TEST_F(Analytics, IdentifySendsTheUsersPropertiesToEverySink) {
    awaitTask(tracking.request());
    makeFirstSinkReady();
    service().identify(*makeUser(QStringLiteral("uid-1"), QStringLiteral("ada@example.com")));
    time.advance(0ms);

    Json cloudProperties = Json::object();
    for (const Json &l : linesOf("cloud_analytics", "setUserProperty")) cloudProperties[l.at("name").get<std::string>()] = l.at("value");
    EXPECT_EQ(cloudProperties, (Json{{"user_database_id", "uid-1"}, {"email", "ada@example.com"}, {"first_name", "Ada"},
                                     {"body_type", "mesomorph"}, {"experience_level", "beginner"},
                                     {"gender", "female"}, {"goal", "strength"}, {"app_version", "3.2.1"},
                                     {"language", "de_DE"}}));
    const Json properties{{"email", "ada@example.com"}, {"first_name", "Ada"}, {"body_type", "mesomorph"},
                          {"experience_level", "beginner"}, {"gender", "female"}, {"goal", "strength"},
                          {"language", "de_DE"}};
    EXPECT_EQ(linesOf("second_product_analytics", "identify").at(0).at("user_properties"), properties);
    EXPECT_EQ(linesOf("third_product_analytics", "identify").at(0).at("user_properties"), properties);
    EXPECT_EQ(crash.userIdentifier(), QStringLiteral("uid-1"));
    EXPECT_EQ(crash.customKeys().keys(),
              (QStringList{"body_type", "email", "experience_level", "first_name", "gender", "goal", "language"}));
    EXPECT_EQ(bugReporter.attributes(),
              (Json{{"experience_level", "beginner"}, {"gender", "female"}, {"goal", "strength"},
                    {"user_database_id", "uid-1"}, {"fcm_push_token", kPushToken}, {"language", "de_DE"}}));
    EXPECT_EQ(linesOf("support_chat", "identify").at(0).at("properties"),
              (Json{{"name", "Ada"}, {"email", "ada@example.com"}}));
    EXPECT_EQ(linesOf("advertising_events", "setUserData").at(0).at("user_data"),
              (Json{{"country", "GB"}, {"date_of_birth", "19900307"}, {"email", "ada@example.com"},
                    {"first_name", "Ada"}, {"gender", "female"}}));
    EXPECT_EQ(linesOf("install_attribution", "setAdvancedMatching").at(0).at("matching"),
              (Json{{"birth_date", "1990-03-07"}, {"email", "ada@example.com"}, {"first_name", "Ada"}}));
}

TEST_F(Analytics, WithoutTrackingPermissionTheAdvertisingServicesLearnNoIdentity) {
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked ? "denied" : "never asked");
        if (asked) {
            allowTracking = false;
            EXPECT_EQ(awaitTask(tracking.request()), TrackingStatus::denied);
        }
        makeFirstSinkReady();
        const size_t from = mark();
        service().identify(*makeUser(QStringLiteral("uid-1"), QStringLiteral("ada@example.com")));
        EXPECT_EQ(linesOf("second_product_analytics", "setUserId", from).size(), 1u);
        for (const char *sink : {"advertising_events", "install_attribution"}) {
            for (const auto &line : recorder->lines(QString::fromLatin1(sink))) {
                EXPECT_TRUE(line.at("call") == "setAutoLogAppEventsEnabled" || line.at("call") == "configure" ||
                            line.at("call") == "logActivateApp")
                    << line.dump();
            }
        }
    }
}

TEST_F(Analytics, TheTrackingQuestionIsAskedOnceAndItsAnswerKept) {
    std::vector<QString> logLines;
    KorvellaLogger::setSink([&](const LogEntry &e) { logLines.push_back(e.message); });
    awaitTask(service().requestAppTrackingTransparency());
    awaitTask(service().requestAppTrackingTransparency());
    EXPECT_EQ(trackingQuestions, 1);
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), QStringLiteral("result: TrackingStatus.authorized")),
              logLines.end());
    // A new layer over the same file remembers the answer.
    StoredTrackingPermission again(tracking.filePath(), []() -> QCoro::Task<bool> {
        ADD_FAILURE() << "asked twice";
        co_return false;
    });
    EXPECT_EQ(again.status(), TrackingStatus::authorized);
    EXPECT_EQ(awaitTask(again.request()), TrackingStatus::authorized);
}

TEST_F(Analytics, CrashContextGoesToTheCrashReporter) {
    service().setCrashCustomKey(QStringLiteral("current_route"), QStringLiteral("/home"));
    service().setCrashUserIdentifier(QStringLiteral("uid-1"));
    service().log(QStringLiteral("navigated to /home"));
    EXPECT_EQ(crash.customKeys().value(QStringLiteral("current_route")), QStringLiteral("/home"));
    EXPECT_EQ(crash.userIdentifier(), QStringLiteral("uid-1"));
    EXPECT_EQ(crash.logLines(), QStringList{QStringLiteral("navigated to /home")});
}

TEST_F(Analytics, NoTokenOrSecretReachesTheRecordersOrTheLog) {
    std::vector<QString> logLines;
    KorvellaLogger::setSink([&](const LogEntry &e) { logLines.push_back(e.message + e.exception.value_or(QString())); });
    awaitTask(tracking.request());
    makeFirstSinkReady();
    users.user = makeUser(QStringLiteral("uid-1"), QStringLiteral("ada@example.com"));
    userReady = true;
    users.announce();
    service().logSignupEvent();
    service().logLoginEvent();
    Json parameters{{"token", kPushToken}};
    service().logCustomEventWithParameters(KVAnalyticsEvent::enabled_user_notifications, parameters);
    time.advance(0ms);
    crash.setCollectionEnabled(true);
    crash.recordError({QStringLiteral("StateError"), QString(), false, QStringLiteral("test"), {}});
    ASSERT_FALSE(recorder->lines(LocalSupportChat::sinkName).empty());

    const QList<QByteArray> secrets{kAnalyticsToken, kAnalyticsApiKey, kAttributionKey, kBugToken, kChatToken, kPushToken};
    QDirIterator files(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    int scanned = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ++scanned;
        for (const QByteArray &secret : secrets) EXPECT_FALSE(bytes.contains(secret)) << file.fileName().toStdString() << " holds " << secret.toStdString();
    }
    EXPECT_GE(scanned, 3);  // the recorder, the crash reports, the tracking answer
    for (const QString &line : logLines) {
        for (const QByteArray &secret : secrets) EXPECT_FALSE(line.contains(QString::fromLatin1(secret))) << line.toStdString();
    }
    // The push token is redacted, not dropped: the attribute was set.
    EXPECT_EQ(linesOf("bug_reporter", "setUserAttribute").at(4).at("attribute"), (Json{{"fcm_push_token", kRedacted}}));
}

struct NameCase {
    KVAnalyticsEvent event;
    const char *name;
};
void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }

const NameCase kNameCases[] = {
    {KVAnalyticsEvent::onboarding_completed, "onboarding_completed"},
    {KVAnalyticsEvent::recieved_foreground_push_notification, "recieved_foreground_push_notification"},
    {KVAnalyticsEvent::shareAchievementCard, "shareAchievementCard"},
    {KVAnalyticsEvent::share_active_workout_personal_record_card, "share_active_workout_personal_record_card"},
    {KVAnalyticsEvent::gamification_welcome_dismissed, "gamification_welcome_dismissed"},
};

class EventNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(EventNames, AreSentByteExact) {
    EXPECT_EQ(toString(GetParam().event).toStdString(), GetParam().name);
    EXPECT_EQ(analyticsEventFromString(QString::fromLatin1(GetParam().name)), GetParam().event);
    EXPECT_EQ(toDebugString(GetParam().event).toStdString(), std::string("KVAnalyticsEvent.") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Table, EventNames, ::testing::ValuesIn(kNameCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(EventNamesAll, FiftyOneDistinctNamesAndTheSharePrefixIsNoneOfThem) {
    std::set<QString> names;
    for (int i = 0; i <= int(KVAnalyticsEvent::gamification_welcome_dismissed); ++i) {
        names.insert(toString(KVAnalyticsEvent(i)));
    }
    EXPECT_EQ(names.size(), 51u);
    EXPECT_FALSE(names.count(QString()));
    EXPECT_EQ(analyticsEventFromString(QStringLiteral("share_all_cards_to_tiktok")), std::nullopt);
    EXPECT_EQ(analyticsEventFromString(QStringLiteral("received_foreground_push_notification")), std::nullopt);
}

}  // namespace

}  // namespace analytics_service_test
