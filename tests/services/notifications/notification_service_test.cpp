// What happens when the app is opened from outside: local-notification
// responses, push messages, deep links; the permission and the push token.

#include "services/notifications/notification_fixture.h"

#include "domain/user/korvella_user.h"

#include <QUrlQuery>

namespace korvella::test::notification_service_test {
namespace {

using namespace std::chrono_literals;

class NotificationResponses : public NotificationServiceTest {
protected:
    void respond(std::optional<QString> payload, std::optional<int> id = 999600) {
        awaitTask(service->onDidReceiveNotificationResponse(NotificationResponse{id, std::nullopt, std::nullopt, payload}));
    }
};

TEST_F(NotificationResponses, PlainTextPayloadStillCountsAsAnOpen) {
    makeService();
    respond(QStringLiteral("not json"), 7);
    const auto opens = analytics.named(QStringLiteral("open_from_local_notification"));
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].parameters, (Json{{"notification_id", "7"}, {"payload", "not json"}, {"action_id", ""}}));
    EXPECT_TRUE(service->openedFromExternalSource());
    EXPECT_FALSE(service->hasPendingDailyBriefing());

    respond(std::nullopt, std::nullopt);
    EXPECT_EQ(analytics.named(QStringLiteral("open_from_local_notification")).back().parameters["notification_id"], "unknown");
}

TEST_F(NotificationResponses, OpenedFlagHoldsFiveSecondsAfterTheLatestOpen) {
    makeService();
    respond(QStringLiteral("{\"weekly_report_reminder\": true}"));
    time.advance(4s);
    respond(QStringLiteral("{\"weight_reminder\": true}"));
    time.advance(4s);
    EXPECT_TRUE(service->openedFromExternalSource());  // 4 s after the latest open
    time.advance(1s);
    EXPECT_FALSE(service->openedFromExternalSource());
}

TEST_F(NotificationResponses, DailyBriefingTapWithAndWithoutTheCoach) {
    makeService();
    respond(QStringLiteral("{\"daily_briefing\": true}"));
    EXPECT_TRUE(service->hasPendingDailyBriefing());  // no overlay yet: the shell starts it later

    int briefings = 0;
    overlayKey.setDailyBriefingEntry([&] { ++briefings; });
    respond(QStringLiteral("{\"daily_briefing\": true}"));
    EXPECT_TRUE(service->hasPendingDailyBriefing());  // the entry only counts while the overlay is mounted
    EXPECT_EQ(briefings, 0);

    QObject overlay;
    overlayKey.mount(&overlay);
    respond(QStringLiteral("{\"daily_briefing\": true}"));
    EXPECT_EQ(briefings, 1);
    EXPECT_FALSE(service->hasPendingDailyBriefing());

    overlayKey.setDailyBriefingEntry([] { throw std::runtime_error("the coach is busy"); });
    respond(QStringLiteral("{\"daily_briefing\": true}"));
    EXPECT_TRUE(service->hasPendingDailyBriefing());
    service->clearPendingDailyBriefing();
    EXPECT_FALSE(service->hasPendingDailyBriefing());
}

TEST_F(NotificationResponses, RedirectGoesToTheHostChannel) {
    makeService();
    respond(QStringLiteral("{\"redirect_url\": \"https://korvella.example/offer\"}"));
    settle();
    ASSERT_EQ(hostCalls.size(), 1u);
    EXPECT_EQ(hostCalls[0].first, QStringLiteral("openUrl"));
    EXPECT_EQ(hostCalls[0].second, "https://korvella.example/offer");
}

// The three roads to the response handler: a tap while the app runs, a tap
// that launched the app, and one handled in the background.
TEST_F(NotificationResponses, EveryRoadLeadsToTheHandler) {
    layer->setLaunchResponse(NotificationResponse{999460, std::nullopt, std::nullopt, QStringLiteral("{\"weekly_report_reminder\": true}")});
    makeService();
    settle();
    EXPECT_EQ(analytics.named(QStringLiteral("open_from_local_notification")).size(), 1u);

    // A delivered notification activated on the bus.
    LocalNotification n;
    n.id = 42;
    n.title = QStringLiteral("t");
    n.body = QStringLiteral("b");
    n.moment = time.now().addSecs(60);
    n.payload = QStringLiteral("{\"photo_reminder\": true}");
    awaitTask(notifications.schedule(n));
    time.advance(61s);
    bus->activate(42);
    settle();
    ASSERT_EQ(analytics.named(QStringLiteral("open_from_local_notification")).size(), 2u);
    EXPECT_EQ(analytics.named(QStringLiteral("open_from_local_notification")).back().parameters["notification_id"], "42");

    layer->deliverBackgroundResponse(NotificationResponse{43, QStringLiteral("open"), std::nullopt, std::nullopt});
    settle();
    const auto opens = analytics.named(QStringLiteral("open_from_local_notification"));
    ASSERT_EQ(opens.size(), 3u);
    EXPECT_EQ(opens.back().parameters["action_id"], "open");
}

class PushMessages : public NotificationServiceTest {};

TEST_F(PushMessages, OpenedBeforeTheRootNavigatorIsHandledAtTheFirstPollAfter) {
    makeService();
    PushMessage message{QStringLiteral("m1"), Json{{"in_app_url", "https://korvella.example/news"}},
                        QStringLiteral("Hello"), std::nullopt};
    messaging.deliverOpened(message);
    time.advance(3s);
    EXPECT_TRUE(analytics.named(QStringLiteral("open_from_push_notification")).empty());

    QObject navigator;
    rootKey.mount(&navigator);
    EXPECT_TRUE(analytics.named(QStringLiteral("open_from_push_notification")).empty());  // waits for the poll
    time.advance(1s);
    const auto opens = analytics.named(QStringLiteral("open_from_push_notification"));
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].parameters, (Json{{"id", "m1"}, {"title", "Hello"}, {"body", ""},
                                         {"payload", "{\"in_app_url\":\"https://korvella.example/news\"}"}}));
    EXPECT_TRUE(service->openedFromExternalSource());
    EXPECT_EQ(urlLauncher.launched, QList<QUrl>{QUrl(QStringLiteral("https://korvella.example/news"))});
}

TEST_F(PushMessages, TheMessageThatLaunchedTheAppIsHandledOnce) {
    messaging.deliverOpened(PushMessage{QStringLiteral("launch"), Json{{"webview", "1"}}, std::nullopt, std::nullopt});
    QObject navigator;
    rootKey.mount(&navigator);
    makeService();
    settle();
    const auto opens = analytics.named(QStringLiteral("open_from_push_notification"));
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].parameters["id"], "launch");
    awaitTask(service->setupInitialMessage());  // given once
    settle();
    EXPECT_EQ(analytics.named(QStringLiteral("open_from_push_notification")).size(), 1u);
}

TEST_F(PushMessages, FirstKnownKeyDecidesAndOnlyWebAddressesOpen) {
    QObject navigator;
    rootKey.mount(&navigator);
    makeService();
    auto open = [&](Json data) {
        messaging.deliverOpened(PushMessage{QStringLiteral("m"), std::move(data), std::nullopt, std::nullopt});
        settle();
    };
    open(Json{{"tutorial", "1"}, {"in_app_url", "https://korvella.example/a"}});
    open(Json{{"in_app_url", "javascript:alert(1)"}});
    open(Json{{"in_app_url", "file:///etc/passwd"}});
    open(Json{{"in_app_url", nullptr}});
    EXPECT_TRUE(urlLauncher.launched.isEmpty());
    EXPECT_TRUE(hostCalls.empty());
    open(Json{{"redirect_url", "https://korvella.example/r"}});
    ASSERT_EQ(hostCalls.size(), 1u);
    EXPECT_EQ(hostCalls[0].second, "https://korvella.example/r");
    EXPECT_EQ(analytics.named(QStringLiteral("open_from_push_notification")).size(), 5u);
}

TEST_F(PushMessages, ForegroundMessageIsLoggedWithItsData) {
    makeService();
    messaging.deliverForeground(PushMessage{QStringLiteral("m"), Json{{"kind", "promo"}}, std::nullopt, std::nullopt});
    const auto received = analytics.named(QStringLiteral("recieved_foreground_push_notification"));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].parameters, (Json{{"kind", "promo"}}));
    EXPECT_FALSE(service->openedFromExternalSource());
}

TEST_F(PushMessages, RefreshedTokenGoesToTheAccountDetails) {
    users.user = std::make_shared<KorvellaUser>();
    makeService();
    messaging.refreshToken();
    const auto token = awaitTask(messaging.token());
    ASSERT_TRUE(token);
    EXPECT_EQ(users.user->accountDetails->pushToken, token);
}

class DeepLinks : public NotificationServiceTest {};

TEST_F(DeepLinks, WithAndWithoutArguments) {
    makeService();
    awaitTask(channels.deepLink.callApp(QStringLiteral("deepLink")));
    auto links = analytics.named(QStringLiteral("open_from_deep_link"));
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].parameters, (Json{{"path", ""}, {"params", ""}}));
    EXPECT_TRUE(urlLauncher.launched.isEmpty());
    EXPECT_TRUE(service->openedFromExternalSource());

    awaitTask(channels.deepLink.callApp(QStringLiteral("deepLink"),
                                        Json::array({"/plans/today", Json{{"ref", "mail"}, {"q", "a b&c"}}})));
    links = analytics.named(QStringLiteral("open_from_deep_link"));
    EXPECT_EQ(links.back().parameters, (Json{{"path", "/plans/today"}, {"params", "{\"ref\":\"mail\",\"q\":\"a b&c\"}"}}));
    ASSERT_EQ(urlLauncher.launched.size(), 1);
    const QUrl url = urlLauncher.launched[0];
    EXPECT_EQ(url.scheme(), QStringLiteral("https"));
    EXPECT_EQ(url.host(), QStringLiteral("korvella.example"));
    EXPECT_EQ(url.path(), QStringLiteral("/plans/today"));
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("a b&c"));
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("ref")), QStringLiteral("mail"));

    // Arguments that are not a list are refused back to the host.
    EXPECT_THROW(awaitTask(channels.deepLink.callApp(QStringLiteral("deepLink"), Json{{"path", "/x"}})), HostChannelError);
}

struct UrlCase {
    const char *name;
    const char *path;
    const char *expected;  // nullptr: refused
};
void PrintTo(const UrlCase &c, std::ostream *os) { *os << c.name; }
const UrlCase kUrlCases[] = {
    {"AbsolutePath", "/workouts/12", "https://korvella.example/workouts/12"},
    {"RelativePathGetsASlash", "workouts", "https://korvella.example/workouts"},
    {"EncodedCharactersStayInThePath", "/a%2F..%2Fb", "https://korvella.example/a%252F..%252Fb"},
    {"SchemeRelativeHostRefused", "//evil.example/x", nullptr},
    {"OtherSchemeRefused", "javascript:alert(1)", nullptr},
    {"ShortSchemeRefused", "x:y", nullptr},
    {"BackslashHostRefused", "\\\\evil.example", nullptr},
    {"ColonAfterASlashIsAPath", "/time/10:30", "https://korvella.example/time/10:30"},
};
class DeepLinkAddress : public ::testing::TestWithParam<UrlCase> {};

TEST_P(DeepLinkAddress, StaysOnTheSite) {
    const UrlCase &c = GetParam();
    const auto url = NotificationService::deepLinkWebAddress(QUrl(QStringLiteral("https://korvella.example")),
                                                             QString::fromUtf8(c.path), Json());
    if (!c.expected) {
        EXPECT_FALSE(url) << url->toString().toStdString();
    } else {
        ASSERT_TRUE(url);
        EXPECT_EQ(url->toString(QUrl::FullyEncoded), QString::fromUtf8(c.expected));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, DeepLinkAddress, ::testing::ValuesIn(kUrlCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DeepLinkAddressSite, NoSiteOrNoWebSiteOpensNothing) {
    EXPECT_FALSE(NotificationService::deepLinkWebAddress(QUrl(), QStringLiteral("/a"), Json()));
    EXPECT_FALSE(NotificationService::deepLinkWebAddress(QUrl(QStringLiteral("file:///srv")), QStringLiteral("/a"), Json()));
}

class Permissions : public NotificationServiceTest {};

TEST_F(Permissions, AlreadyGrantedRegistersNoCallbacksButStoresTheToken) {
    users.user = std::make_shared<KorvellaUser>();
    makeService();
    settle();  // initialisation asked once; the desktop granted it
    ASSERT_EQ(awaitTask(notifications.notificationsEnabled()), true);
    analytics.events.clear();

    EXPECT_TRUE(awaitTask(service->askForPermissions()));
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_FALSE(supportChat.hasCallback(QStringLiteral("registerPushMessageGroup")));
    const auto token = awaitTask(messaging.token());
    ASSERT_TRUE(token);
    EXPECT_EQ(prefs.getString(NotificationService::kEarlyFcmToken), token);
    EXPECT_EQ(users.user->accountDetails->pushToken, token);
    EXPECT_EQ(users.user->accountDetails->userNotificationsEnabled, true);
}

TEST_F(Permissions, GrantingLogsTheEventAndRegistersTopicCallbacks) {
    notifications.skipInitialRequest = true;
    makeService();
    settle();
    ASSERT_EQ(awaitTask(layer->notificationsEnabled()), std::nullopt);

    EXPECT_TRUE(awaitTask(service->askForPermissions()));
    ASSERT_EQ(analytics.named(QStringLiteral("enabled_user_notifications")).size(), 1u);
    ASSERT_TRUE(supportChat.hasCallback(QStringLiteral("registerPushMessageGroup")));
    supportChat.invokeCallback(QStringLiteral("registerPushMessageGroup"), QStringLiteral("team-1"));
    settle();
    EXPECT_TRUE(messaging.topics().contains(QStringLiteral("team-1")));
    supportChat.invokeCallback(QStringLiteral("unregisterPushMessageGroup"), QStringLiteral("team-1"));
    settle();
    EXPECT_FALSE(messaging.topics().contains(QStringLiteral("team-1")));

    messaging.setApnsToken(std::nullopt);  // without it topics are skipped
    supportChat.invokeCallback(QStringLiteral("registerPushMessageGroup"), QStringLiteral("team-2"));
    settle();
    EXPECT_FALSE(messaging.topics().contains(QStringLiteral("team-2")));
}

TEST_F(Permissions, NotificationsAllowedIsFalseWithoutAnAnswer) {
    notifications.noPermissionAnswer = true;
    makeService();
    EXPECT_FALSE(awaitTask(service->notificationsAllowed()));
    notifications.noPermissionAnswer = false;
    EXPECT_TRUE(awaitTask(service->notificationsAllowed()));
}

TEST_F(Permissions, ResetCancelsEverythingAndDisposeStopsFollowing) {
    makeService();
    plans.setPlan(fixedPlan({{1, {QStringLiteral("07:00")}}}));
    settle();
    ASSERT_FALSE(pending().empty());
    awaitTask(service->reset());
    settle();
    EXPECT_TRUE(pending().empty());

    service->dispose();
    plans.setPlan(fixedPlan({{1, {QStringLiteral("07:00")}}}));
    settle();
    EXPECT_TRUE(pending().empty());
    EXPECT_FALSE(channels.deepLink.hasMethodCallHandler());
}

}  // namespace
}  // namespace korvella::test::notification_service_test
