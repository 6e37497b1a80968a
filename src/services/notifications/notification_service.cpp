#include "services/notifications/notification_service.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "core/json_parse.h"
#include "core/json_write.h"
#include "core/navigator_key_protocol.h"
#include "platform/apple/live_activities.h"
#include "platform/cloud/push_messaging.h"
#include "platform/cloud/support_chat.h"
#include "platform/device/desktop_host.h"
#include "platform/device/host_channel.h"
#include "platform/device/shared_prefs.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/notifications/url_launcher.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QPointer>
#include <QRegularExpression>
#include <QUrlQuery>

namespace korvella {

namespace {

constexpr auto kOpenedWindow = std::chrono::seconds(5);
constexpr auto kNavigatorPoll = std::chrono::seconds(1);

QString text(const Json &value) { return QString::fromStdString(jsonText(value)); }

UserAccountDetails *accountDetailsOf(UserServiceProtocol &users) {
    const auto user = users.currentUser();
    return user && user->accountDetails ? user->accountDetails.get() : nullptr;
}

}  // namespace

void NotificationService::logLine(const QString &line, EKorvellaLoggerLevels level) {
    KorvellaLogger::log(QStringLiteral("[NotificationService] ") + line, level);
}

NotificationService::NotificationService(NotificationServiceDependencies dependencies, QObject *parent)
    : QObject(parent), deps_(std::move(dependencies)) {
    // Responses go through the stream; the stream's listener handles them.
    connections_.push_back(connect(&responses_, &NotificationResponseStream::responded, this,
                                   [this](const NotificationResponse &response) {
                                       logLine(QStringLiteral("🎯 Stream received notification response!"));
                                       runGuarded(this, QStringLiteral("NotificationService.onDidReceiveNotificationResponse"),
                                                  &NotificationService::handleStreamResponse, response);
                                   }));
    runGuarded(this, QStringLiteral("NotificationService.initialize"), &NotificationService::initializeLocalNotifications);
    runGuarded(this, QStringLiteral("NotificationService.launchDetails"), &NotificationService::checkLaunchDetails);

    runGuarded(this, QStringLiteral("NotificationService.setupInitialMessage"), &NotificationService::runSetupInitialMessage);
    deps_.messaging.setForegroundPresentationOptions(true, true, true);
    logLine(QStringLiteral("NotificationService init"));
    connections_.push_back(connect(&deps_.messaging, &PushMessagingProtocol::messageOpenedApp, this,
                                   [this](const PushMessage &message) {
                                       runGuarded(this, QStringLiteral("NotificationService.openedMessage"),
                                                  &NotificationService::handleOpenedMessage, message);
                                   }));
    connections_.push_back(connect(&deps_.messaging, &PushMessagingProtocol::messageReceived, this,
                                   [this](const PushMessage &message) { handleForegroundMessage(message); }));
    connections_.push_back(connect(&deps_.messaging, &PushMessagingProtocol::tokenRefreshed, this,
                                   [this](const QString &token) { handleTokenRefresh(token); }));

    planListener_ = connect(
        &deps_.workoutPlanService, &WorkoutPlanServiceProtocol::changed, this,
        [this] {
            runGuarded(this, QStringLiteral("NotificationService.setReminderNotifications"),
                       &NotificationService::runReminderNotifications);
        },
        Qt::DirectConnection);

    if (deps_.systemHasLiveActivities && deps_.makeLiveActivities) {
        try {
            liveActivities_ = deps_.makeLiveActivities();
            if (liveActivities_) liveActivities_->init(deps_.appGroupId);
        } catch (const std::exception &e) {
            logLine(QStringLiteral("Live Activities could not be initialised: ") + QString::fromUtf8(e.what()),
                    EKorvellaLoggerLevels::error);
        }
    }

    QPointer<NotificationService> self(this);
    deps_.deepLinkChannel.setMethodCallHandler([self](QString method, Json arguments) -> QCoro::Task<Json> {
        if (!self) throw HostChannelError(HostChannelError::unavailable, QStringLiteral("the notification service is gone"));
        co_return co_await self->handleDeepLink(std::move(method), std::move(arguments));
    });
}

NotificationService::~NotificationService() { dispose(); }

void NotificationService::dispose() {
    if (disposed_) return;
    disposed_ = true;
    for (const auto &c : connections_) disconnect(c);
    connections_.clear();
    disconnect(planListener_);
    deps_.deepLinkChannel.setMethodCallHandler(nullptr);
    openedTimer_.reset();
}

// --- set-up ---

GuardedTask NotificationService::initializeLocalNotifications() {
    LocalNotificationSettings settings;
    settings.requestOnInitialize = NotificationPermissionRequest{};
    QPointer<NotificationService> self(this);
    auto onResponse = [self](const NotificationResponse &response) {
        logLine(QStringLiteral("🎯 DIRECT: onDidReceiveNotificationResponse called with: %1")
                    .arg(response.id ? QString::number(*response.id) : QStringLiteral("null")));
        if (self) self->responses_.add(response);
    };
    auto onBackground = [self](const NotificationResponse &response) {
        if (self) self->notificationTapBackground(response);
    };
    try {
        co_await deps_.localNotifications.initialize(settings, onResponse, onBackground);
    } catch (const std::exception &e) {
        logLine(QStringLiteral("the local notifications could not be initialised: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::error);
    }
}

GuardedTask NotificationService::checkLaunchDetails() {
    try {
        const NotificationLaunchDetails details = co_await deps_.localNotifications.launchDetails();
        if (details.didLaunchApp && details.response) {
            logLine(QStringLiteral("App launched from notification %1 with payload %2")
                        .arg(details.response->id ? QString::number(*details.response->id) : QStringLiteral("null"),
                             details.response->payload.value_or(QStringLiteral("null"))));
            co_await onDidReceiveNotificationResponse(*details.response);
        } else {
            logLine(QStringLiteral("App was not launched from a notification"));
        }
    } catch (const std::exception &e) {
        logLine(QStringLiteral("❌ Error checking notification app launch details: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::error);
    }
}

void NotificationService::notificationTapBackground(const NotificationResponse &response) {
    logLine(QStringLiteral("🌙 Background notification response: id %1, action %2, payload %3, at %4%5")
                .arg(response.id ? QString::number(*response.id) : QStringLiteral("null"),
                     response.actionId.value_or(QStringLiteral("null")), response.payload.value_or(QStringLiteral("null")),
                     deps_.clock.now().toString(Qt::ISODate),
                     response.input ? QStringLiteral(", with input") : QString()));
    try {
        responses_.add(response);
        logLine(QStringLiteral("🌙 ✅ Added to notification stream successfully"));
    } catch (const std::exception &e) {
        logLine(QStringLiteral("🌙 ❌ Failed to add to notification stream: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::error);
    }
}

GuardedTask NotificationService::handleStreamResponse(NotificationResponse response) {
    co_await onDidReceiveNotificationResponse(std::move(response));
}

// --- permission and token ---

QCoro::Task<bool> NotificationService::askForPermissions() {
    bool allowed = (co_await deps_.localNotifications.notificationsEnabled()).value_or(false);
    if (!allowed) {
        allowed = (co_await deps_.localNotifications.requestPermissions(NotificationPermissionRequest{})).value_or(false);
        if (allowed) {
            deps_.analyticsService.logCustomEvent(KVAnalyticsEvent::enabled_user_notifications);
            registerSupportChatCallbacks();
        }
    }
    if (UserAccountDetails *details = accountDetailsOf(deps_.userService)) details->userNotificationsEnabled = allowed;
    try {
        const std::optional<QString> token = co_await deps_.messaging.token();
        if (UserAccountDetails *details = accountDetailsOf(deps_.userService)) details->pushToken = token;
        if (token) deps_.prefs.setString(kEarlyFcmToken, *token);
        logLine(QStringLiteral("pushToken obtained and stored: %1").arg(token ? QStringLiteral("yes") : QStringLiteral("none")));
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Error getting FCM token: ") + QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
    }
    co_return allowed;
}

void NotificationService::registerSupportChatCallbacks() {
    QPointer<NotificationService> self(this);
    deps_.supportChat.registerCallback(QStringLiteral("registerPushMessageGroup"), [self](const QString &topic) {
        logLine(QStringLiteral("topic: ") + topic);
        if (self) runGuarded(self.data(), QStringLiteral("NotificationService.subscribe"), &NotificationService::subscribeTopic, topic, true);
    });
    deps_.supportChat.registerCallback(QStringLiteral("unregisterPushMessageGroup"), [self](const QString &topic) {
        logLine(QStringLiteral("topic: ") + topic);
        if (self) runGuarded(self.data(), QStringLiteral("NotificationService.unsubscribe"), &NotificationService::subscribeTopic, topic, false);
    });
}

GuardedTask NotificationService::subscribeTopic(QString topic, bool subscribe) {
    if (!deps_.messaging.apnsToken()) {
        logLine((subscribe ? QStringLiteral("APNS token not available, skipping subscribe to ")
                           : QStringLiteral("APNS token not available, skipping unsubscribe from ")) + topic);
        co_return;
    }
    try {
        if (subscribe) {
            co_await deps_.messaging.subscribeToTopic(topic);
            logLine(QStringLiteral("Subscribed to topic!"));
        } else {
            co_await deps_.messaging.unsubscribeFromTopic(topic);
            logLine(QStringLiteral("Unsubscribed from topic!"));
        }
    } catch (const std::exception &e) {
        logLine((subscribe ? QStringLiteral("Error subscribing to topic: ") : QStringLiteral("Error unsubscribing from topic: ")) +
                    QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::warning);
    }
}

QCoro::Task<bool> NotificationService::notificationsAllowed() {
    co_return (co_await deps_.localNotifications.notificationsEnabled()).value_or(false);
}

void NotificationService::handleTokenRefresh(const QString &token) {
    if (UserAccountDetails *details = accountDetailsOf(deps_.userService)) details->pushToken = token;
    logLine(QStringLiteral("fcmToken refreshed and updated: (token not logged)"));
}

// --- push messages ---

QCoro::Task<void> NotificationService::setupInitialMessage() {
    const std::optional<PushMessage> message = co_await deps_.messaging.initialMessage();
    if (message) runGuarded(this, QStringLiteral("NotificationService.openedMessage"), &NotificationService::handleOpenedMessage, *message);
}

GuardedTask NotificationService::runSetupInitialMessage() {
    try {
        const std::optional<PushMessage> message = co_await deps_.messaging.initialMessage();
        if (message) runGuarded(this, QStringLiteral("NotificationService.openedMessage"), &NotificationService::handleOpenedMessage, *message);
    } catch (const std::exception &e) {
        logLine(QStringLiteral("the launching push message could not be read: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::warning);
    }
}

GuardedTask NotificationService::handleOpenedMessage(PushMessage message) {
    logLine(QStringLiteral("_firebaseMessagingOnMessageOpenedAppHandler: ") + text(message.data));
    while (!deps_.globalNavigatorKey.isMounted()) co_await sleepFor(kNavigatorPoll, deps_.scheduler);

    Json parameters = {{"id", message.messageId.toStdString()},
                       {"title", message.title.value_or(QString()).toStdString()},
                       {"body", message.body.value_or(QString()).toStdString()},
                       {"payload", jsonText(message.data)}};
    deps_.analyticsService.logCustomEventWithParameters(KVAnalyticsEvent::open_from_push_notification, parameters);
    markOpenedFromExternalSource();

    const Json &data = message.data;
    if (!data.is_object() || data.contains("tutorial") || data.contains("webview")) co_return;
    if (data.contains("in_app_url")) {
        const Json &value = data.at("in_app_url");
        if (value.is_null()) co_return;
        const QUrl url = value.is_string() ? QUrl(QString::fromStdString(value.get<std::string>())) : QUrl();
        if (!isOpenableWebUrl(url)) {
            logLine(QStringLiteral("in_app_url is not a web address; not opened"), EKorvellaLoggerLevels::warning);
            co_return;
        }
        try {
            if (deps_.urlLauncher.canLaunchUrl(url)) co_await deps_.urlLauncher.launchUrl(url);
        } catch (const std::exception &e) {
            logLine(QStringLiteral("e: ") + QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
        }
        co_return;
    }
    if (data.contains("redirect_url")) {
        const Json &value = data.at("redirect_url");
        if (value.is_null()) co_return;
        try {
            co_await deps_.notificationChannel.invokeMethod(QStringLiteral("openUrl"), value);
        } catch (...) {
            // A push message's redirect is best effort.
        }
    }
}

void NotificationService::handleForegroundMessage(const PushMessage &message) {
    Json parameters = message.data.is_object() ? message.data : Json::object();
    deps_.analyticsService.logCustomEventWithParameters(KVAnalyticsEvent::recieved_foreground_push_notification, parameters);
    logLine(QStringLiteral("message.data: ") + text(message.data));
}

// --- local-notification responses ---

QCoro::Task<void> NotificationService::onDidReceiveNotificationResponse(NotificationResponse response) {
    const QString id = response.id ? QString::number(*response.id) : QStringLiteral("unknown");
    logLine(QStringLiteral("onDidReceiveNotificationResponse: id %1, action %2, payload %3, input %4, at %5")
                .arg(id, response.actionId.value_or(QStringLiteral("null")), response.payload.value_or(QStringLiteral("null")),
                     response.input ? QStringLiteral("given") : QStringLiteral("null"), deps_.clock.now().toString(Qt::ISODate)));
    markOpenedFromExternalSource();
    try {
        Json parameters = {{"notification_id", id.toStdString()},
                           {"payload", response.payload.value_or(QString()).toStdString()},
                           {"action_id", response.actionId.value_or(QString()).toStdString()}};
        deps_.analyticsService.logCustomEventWithParameters(KVAnalyticsEvent::open_from_local_notification, parameters);
    } catch (const std::exception &e) {
        logLine(QStringLiteral("Error tracking notification analytics: ") + QString::fromUtf8(e.what()),
                EKorvellaLoggerLevels::warning);
    }
    if (!response.payload) {
        logLine(QStringLiteral("   - No payload to process"));
        co_return;
    }
    try {
        handlePayload(*response.payload);
    } catch (const std::exception &e) {
        logLine(QStringLiteral("   ❌ Payload handling failed: ") + QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
    }
}

void NotificationService::handlePayload(const QString &payload) {
    std::string error;
    const std::optional<Json> object = parseJsonObject(payload.toStdString(), &error);
    if (!object) logLine(QStringLiteral("❌ DEBUG: Payload is not JSON: %1 (%2)").arg(payload, QString::fromStdString(error)));
    const auto has = [&](const char *key) { return object && object->contains(key); };
    if (has("tutorial") || has("webview")) {
        logLine(QStringLiteral("DEBUG: tutorial or webview payload; nothing to open"));
    } else if (has("redirect_url")) {
        const Json value = object->at("redirect_url");
        if (value.is_null()) return;
        QPointer<NotificationService> self(this);
        runDetached([self, value]() -> QCoro::Task<void> {
            if (!self) co_return;
            try {
                co_await self->deps_.notificationChannel.invokeMethod(QStringLiteral("openUrl"), value);
            } catch (const std::exception &e) {
                logLine(QStringLiteral("Error opening URL: ") + QString::fromUtf8(e.what()), EKorvellaLoggerLevels::warning);
            }
        });
    } else if (has("daily_briefing")) {
        markOpenedFromExternalSource();
        hasPendingDailyBriefing_ = true;
        if (const auto entry = deps_.overlayNavigatorKey.dailyBriefingEntry()) {
            try {
                entry();
                hasPendingDailyBriefing_ = false;
            } catch (const std::exception &e) {
                logLine(QStringLiteral("the daily briefing could not be started; it stays pending: ") + QString::fromUtf8(e.what()),
                        EKorvellaLoggerLevels::warning);
            }
        }
    } else if (has("weekly_report_reminder")) {
        markOpenedFromExternalSource();
    } else {
        logLine(QStringLiteral("⚠️ DEBUG: Unhandled notification type, payload: ") + payload);
    }
}

void NotificationService::markOpenedFromExternalSource() {
    openedFromExternalSource_ = true;
    // One timer, restarted by every open: the flag holds for 5 seconds after
    // the latest one.
    openedTimer_ = deps_.scheduler.schedule(std::chrono::duration_cast<std::chrono::milliseconds>(kOpenedWindow),
                                            [this] { openedFromExternalSource_ = false; });
}

// --- deep links ---

std::optional<QUrl> NotificationService::deepLinkWebAddress(const QUrl &site, const QString &path, const Json &parameters) {
    if (!isOpenableWebUrl(site)) return std::nullopt;
    // A path with its own host ("//elsewhere") or scheme ("x:", "javascript:")
    // would leave the site.
    static const QRegularExpression schemeLike(QStringLiteral("^[^/?#]*:"));
    if (path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1Char('\\')) || schemeLike.match(path).hasMatch()) {
        return std::nullopt;
    }
    QUrl url;
    url.setScheme(site.scheme());
    url.setHost(site.host());
    if (site.port() != -1) url.setPort(site.port());
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    if (parameters.is_object() && !parameters.empty()) {
        QUrlQuery query;
        for (auto it = parameters.begin(); it != parameters.end(); ++it) {
            const QString value = it.value().is_string() ? QString::fromStdString(it.value().get<std::string>()) : text(it.value());
            query.addQueryItem(QString::fromStdString(it.key()), value);
        }
        url.setQuery(query);
    }
    if (!url.isValid() || url.host() != site.host()) return std::nullopt;
    return url;
}

QCoro::Task<Json> NotificationService::handleDeepLink(QString method, Json arguments) {
    logLine(QStringLiteral("deepLinkMethodChannel: ") + method);
    if (!arguments.is_null() && !arguments.is_array()) {
        throw HostChannelError(HostChannelError::invalidArgument, QStringLiteral("deep-link arguments must be a list"));
    }
    std::optional<QString> path;
    Json parameters;  // absent
    if (arguments.is_array()) {
        if (!arguments.empty() && arguments[0].is_string()) path = QString::fromStdString(arguments[0].get<std::string>());
        if (arguments.size() > 1 && arguments[1].is_object()) parameters = arguments[1];
    }
    Json event = {{"path", path.value_or(QString()).toStdString()},
                  {"params", parameters.is_object() ? jsonText(parameters) : std::string()}};
    deps_.analyticsService.logCustomEventWithParameters(KVAnalyticsEvent::open_from_deep_link, event);
    markOpenedFromExternalSource();
    if (!path) co_return Json();

    const std::optional<QUrl> url = deepLinkWebAddress(deps_.webSite, *path, parameters);
    if (!url) {
        logLine(QStringLiteral("deep link refused: no web site is set, or the path leaves the site"), EKorvellaLoggerLevels::warning);
        co_return Json();
    }
    if (deps_.urlLauncher.canLaunchUrl(*url)) co_await deps_.urlLauncher.launchUrl(*url);
    co_return Json();
}

// --- lifecycle ---

void NotificationService::resetAllNotifications() { runDetached(deps_.localNotifications.cancelAll()); }

QCoro::Task<void> NotificationService::reset() {
    resetAllNotifications();
    co_await endOnboardingLiveActivity();
}

}  // namespace korvella
