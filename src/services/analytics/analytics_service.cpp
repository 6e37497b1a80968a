#include "services/analytics/analytics_service.h"

#include "domain/domain_enums.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "core/korvella_logger.h"
#include "platform/apple/tracking_permission.h"
#include "platform/cloud/analytics_sinks.h"
#include "platform/cloud/crash_reporter.h"
#include "services/feedback/feedback_service_protocol.h"

#include <QDate>

namespace korvella {

namespace {

void debugLine(const QString &text) { KorvellaLogger::log(text); }

// Runs one sink's call; an error is printed and goes no further.
template <typename F>
void safely(const QString &what, F &&call) {
    try {
        call();
    } catch (...) {
        debugLine(QStringLiteral("[AnalyticsService] - %1 failed: %2").arg(what, describeCurrentException()));
    }
}

// The same, for the calls whose errors are ignored without a word.
template <typename F>
void quietly(F &&call) {
    try {
        call();
    } catch (...) {
    }
}

std::string text(const QString &value) { return value.toStdString(); }

template <typename E>
std::string valueName(E value) {
    return std::string(toString(value));
}

// The parameters as the cloud analytics takes them: every value as text, an
// absent one as "null".
Json asTexts(const Json &parameters) {
    Json out = Json::object();
    for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        const Json &v = it.value();
        out[it.key()] = v.is_string() ? v.get<std::string>() : v.dump();
    }
    return out;
}

// What identify sends of a user.
struct UserFacts {
    QString userId;
    QString email;
    QString firstName;
    std::string bodyType;
    std::string experienceLevel;
    std::string gender;
    std::string goal;
    QString language;
    QString pushToken;
    QString countryCode;
    QDate birthDate;
};

}  // namespace

AnalyticsService::AnalyticsService(AnalyticsSinks sinks, TrackingPermission &trackingPermission,
                                   UserServiceProtocol &userService, UserReady userReady, AnalyticsSettings settings,
                                   LocaleSource currentLocale, QObject *parent)
    : QObject(parent),
      sinks_(sinks),
      trackingPermission_(trackingPermission),
      userService_(userService),
      userReady_(std::move(userReady)),
      settings_(std::move(settings)),
      currentLocale_(std::move(currentLocale)) {
    safely(QStringLiteral("second product analytics set-up"),
           [&] { sinks_.secondProductAnalytics.init(settings_.analyticsApiKey); });
    quietly([&] { sinks_.advertisingEvents.setAutoLogAppEventsEnabled(false); });
    runGuarded(this, QStringLiteral("AnalyticsService.setUpFirstProductAnalytics"),
               &AnalyticsService::setUpFirstProductAnalytics, settings_.analyticsToken);
    setUpDeepLink();
    setUpInstallAttribution();
    if (settings_.environment == EAppEnvironment::production) {
        quietly([&] { sinks_.advertisingEvents.logActivateApp(); });
    }
    userListener_ = connect(&userService_, &UserServiceProtocol::changed, this, [this] { onUserChanged(); },
                            Qt::DirectConnection);
}

AnalyticsService::~AnalyticsService() { dispose(); }

void AnalyticsService::dispose() {
    disconnect(userListener_);
}

QString AnalyticsService::currentLocale() const {
    const QString locale = currentLocale_ ? currentLocale_() : QString();
    return locale.isEmpty() ? QStringLiteral("en_US") : locale;
}

GuardedTask AnalyticsService::setUpFirstProductAnalytics(QString token) {
    try {
        firstClient_ = co_await sinks_.firstProductAnalytics.init(token, false, true);
    } catch (...) {
        debugLine(QStringLiteral("[AnalyticsService] - first product analytics set-up failed: ") +
                  describeCurrentException());
    }
}

void AnalyticsService::withFirstClient(const QString &what,
                                       const std::function<void(FirstProductAnalyticsClient &)> &call) {
    if (!firstClient_) return;  // not set up yet: this call skips it
    safely(QStringLiteral("first product analytics ") + what, [&] { call(*firstClient_); });
}

void AnalyticsService::setUpDeepLink() {
    debugLine(QStringLiteral("[AnalyticsService] - starting the deep-link service"));
    DeepLinkAttribution &deepLink = sinks_.deepLink;
    safely(QStringLiteral("deep-link set-up"), [&] {
        deepLink.init();
        // The listeners reach only the deep-link service, which outlives this one.
        deepLink.listenSession(
            [&deepLink](const Json &data) {
                debugLine(QStringLiteral("listSession data: ") + QString::fromStdString(data.dump()));
                const bool clicked = data.value("clicked_link", false);
                const bool firstSession = data.value("is_first_session", false);
                if (clicked) {
                    debugLine(QStringLiteral("------------------------------------ Link clicked"));
                    debugLine(QString::fromStdString(data.dump()));
                    debugLine(QStringLiteral("------------------------------------"));
                } else if (firstSession) {
                    runDetached(
                        [&deepLink]() -> QCoro::Task<void> {
                            const Json params = co_await deepLink.firstReferringParams();
                            debugLine(QStringLiteral("First referring params: ") + QString::fromStdString(params.dump()));
                        },
                        QStringLiteral("AnalyticsService.firstReferringParams"));
                }
            },
            [](const QString &error) { debugLine(QStringLiteral("listSession error: ") + error); });
    });
}

void AnalyticsService::setUpInstallAttribution() {
    safely(QStringLiteral("install attribution set-up"),
           [&] { sinks_.installAttribution.configure(settings_.attributionApiKey, false); });
}

void AnalyticsService::onUserChanged() {
    if (identifiedUser_) return;  // once per process
    if (!userReady_ || !userReady_()) return;
    auto user = userService_.currentUser();
    if (!user) return;
    identifiedUser_ = user;
    identify(*user);
}

void AnalyticsService::logCustomEvent(KVAnalyticsEvent event) {
    const QString name = toString(event);
    safely(QStringLiteral("cloud analytics"), [&] { sinks_.cloudAnalytics.logEvent(name, std::nullopt); });
    withFirstClient(name, [&](FirstProductAnalyticsClient &client) { client.track(name, std::nullopt); });
    safely(QStringLiteral("second product analytics"),
           [&] { sinks_.secondProductAnalytics.logEvent(name, std::nullopt); });
    safely(QStringLiteral("deep link"), [&] { sinks_.deepLink.trackCustomEvent(name); });
    safely(QStringLiteral("third product analytics"),
           [&] { sinks_.thirdProductAnalytics.capture(name, std::nullopt); });
    safely(QStringLiteral("feedback"), [&] { sinks_.feedback.logCustomEvent(name); });
}

void AnalyticsService::logCustomEventWithParameters(KVAnalyticsEvent event, Json &parameters,
                                                    const std::optional<QString> &eventNameOverride) {
    const QString name = eventNameOverride.value_or(toString(event));
    if (!parameters.is_object()) parameters = Json::object();
    parameters["language"] = text(currentLocale());
    withFirstClient(name, [&](FirstProductAnalyticsClient &client) { client.track(name, parameters); });
    safely(QStringLiteral("cloud analytics"), [&] { sinks_.cloudAnalytics.logEvent(name, asTexts(parameters)); });
    safely(QStringLiteral("second product analytics"),
           [&] { sinks_.secondProductAnalytics.logEvent(name, parameters); });
    safely(QStringLiteral("deep link"), [&] { sinks_.deepLink.trackCustomEvent(name); });
    safely(QStringLiteral("feedback"), [&] { sinks_.feedback.logCustomEvent(name, parameters); });
    // Refuses a map with an absent value.
    safely(QStringLiteral("third product analytics"), [&] { sinks_.thirdProductAnalytics.capture(name, parameters); });
}

void AnalyticsService::logSignupEvent() {
    const QString name = QStringLiteral("sign_up");
    safely(QStringLiteral("cloud analytics"), [&] { sinks_.cloudAnalytics.logSignUp(QString()); });
    safely(QStringLiteral("second product analytics"),
           [&] { sinks_.secondProductAnalytics.logEvent(name, std::nullopt); });
    withFirstClient(name, [&](FirstProductAnalyticsClient &client) { client.track(name, std::nullopt); });
    safely(QStringLiteral("feedback"), [&] { sinks_.feedback.logCustomEvent(name); });
    safely(QStringLiteral("deep link"),
           [&] { sinks_.deepLink.trackStandardEvent(DeepLinkAttribution::StandardEvent::completeRegistration); });
    safely(QStringLiteral("third product analytics"),
           [&] { sinks_.thirdProductAnalytics.capture(name, std::nullopt); });
    quietly([&] { sinks_.advertisingEvents.logCompletedRegistration(); });
    quietly([&] { sinks_.installAttribution.logEvent(name); });
}

void AnalyticsService::logLoginEvent() {
    const QString name = QStringLiteral("log_in");
    safely(QStringLiteral("cloud analytics"), [&] { sinks_.cloudAnalytics.logLogin(std::nullopt); });
    safely(QStringLiteral("second product analytics"),
           [&] { sinks_.secondProductAnalytics.logEvent(name, std::nullopt); });
    withFirstClient(name, [&](FirstProductAnalyticsClient &client) { client.track(name, std::nullopt); });
    safely(QStringLiteral("feedback"), [&] { sinks_.feedback.logCustomEvent(name); });
    safely(QStringLiteral("deep link"),
           [&] { sinks_.deepLink.trackStandardEvent(DeepLinkAttribution::StandardEvent::login); });
    safely(QStringLiteral("third product analytics"),
           [&] { sinks_.thirdProductAnalytics.capture(name, std::nullopt); });
    quietly([&] { sinks_.installAttribution.logEvent(name); });
}

void AnalyticsService::logKeyEvent() {
    safely(QStringLiteral("deep link"),
           [&] { sinks_.deepLink.trackStandardEvent(DeepLinkAttribution::StandardEvent::achieveLevel); });
}

void AnalyticsService::identify(const KorvellaUser &user) {
    if (!user.accountDetails || !user.accountDetails->email) return;
    const UserAccountDetails &account = *user.accountDetails;
    const UserBodyMetrics defaults;
    const UserBodyMetrics &body = user.bodyMetrics ? *user.bodyMetrics : defaults;
    UserFacts f{
        .userId = user.userId.value_or(QString()),
        .email = *account.email,
        .firstName = account.firstName.value_or(QString()),
        .bodyType = valueName(body.bodyType),
        .experienceLevel = valueName(body.experienceLevel),
        .gender = valueName(body.gender),
        .goal = valueName(body.goal),
        .language = currentLocale(),
        .pushToken = account.pushToken.value_or(QString()),
        .countryCode = account.countryCode.value_or(QString()),
        .birthDate = body.birthDate.date(),
    };
    const Json properties{{"email", text(f.email)},
                          {"first_name", text(f.firstName)},
                          {"body_type", f.bodyType},
                          {"experience_level", f.experienceLevel},
                          {"gender", f.gender},
                          {"goal", f.goal},
                          {"language", text(f.language)}};

    safely(QStringLiteral("second product analytics"), [&] { sinks_.secondProductAnalytics.setUserId(f.userId); });

    safely(QStringLiteral("cloud analytics"), [&] {
        CloudAnalytics &cloud = sinks_.cloudAnalytics;
        cloud.setUserProperty(QStringLiteral("user_database_id"), f.userId);
        cloud.setUserProperty(QStringLiteral("email"), f.email);
        cloud.setUserProperty(QStringLiteral("first_name"), f.firstName);
        cloud.setUserProperty(QStringLiteral("body_type"), QString::fromStdString(f.bodyType));
        cloud.setUserProperty(QStringLiteral("experience_level"), QString::fromStdString(f.experienceLevel));
        cloud.setUserProperty(QStringLiteral("gender"), QString::fromStdString(f.gender));
        cloud.setUserProperty(QStringLiteral("goal"), QString::fromStdString(f.goal));
        cloud.setUserProperty(QStringLiteral("app_version"), settings_.appVersion);
        cloud.setUserProperty(QStringLiteral("language"), f.language);
    });

    setCrashUserIdentifier(f.userId);
    for (auto it = properties.begin(); it != properties.end(); ++it) {
        setCrashCustomKey(QString::fromStdString(it.key()), QString::fromStdString(it.value().get<std::string>()));
    }

    safely(QStringLiteral("second product analytics identify"),
           [&] { sinks_.secondProductAnalytics.identify(properties); });

    safely(QStringLiteral("feedback"), [&] {
        sinks_.feedback.identify(f.email, f.firstName, f.userId);
        FeedbackServiceProtocol::UserData data{
            {QStringLiteral("experience_level"), QString::fromStdString(f.experienceLevel)},
            {QStringLiteral("gender"), QString::fromStdString(f.gender)},
            {QStringLiteral("goal"), QString::fromStdString(f.goal)},
            {QStringLiteral("user_database_id"), f.userId},
            {QStringLiteral("fcm_push_token"), f.pushToken},
            {QStringLiteral("language"), f.language},
        };
        runDetached(sinks_.feedback.setUserData(std::move(data)));
    });

    safely(QStringLiteral("deep link"), [&] { sinks_.deepLink.setIdentity(f.userId); });
    withFirstClient(QStringLiteral("identify"), [&](FirstProductAnalyticsClient &client) { client.identify(f.userId); });
    safely(QStringLiteral("third product analytics identify"),
           [&] { sinks_.thirdProductAnalytics.identify(f.userId, properties); });

    // The advertising and install-attribution services learn who the user is
    // only when the user allowed tracking.
    if (trackingPermission_.status() != TrackingStatus::authorized) return;
    quietly([&] {
        Json userData{{"country", text(f.countryCode)}};
        if (f.birthDate.isValid()) {
            userData["date_of_birth"] = QStringLiteral("%1%2%3")
                                            .arg(f.birthDate.year(), 4, 10, QLatin1Char('0'))
                                            .arg(f.birthDate.month(), 2, 10, QLatin1Char('0'))
                                            .arg(f.birthDate.day(), 2, 10, QLatin1Char('0'))
                                            .toStdString();
        }
        userData["email"] = text(f.email);
        userData["first_name"] = text(f.firstName);
        userData["gender"] = f.gender;
        sinks_.advertisingEvents.setUserData(std::move(userData));
        sinks_.advertisingEvents.setUserId(f.userId);
    });
    quietly([&] {
        sinks_.installAttribution.setUserId(f.userId);
        Json matching = Json::object();
        if (f.birthDate.isValid()) {
            matching["birth_date"] = QStringLiteral("%1-%2-%3")
                                         .arg(f.birthDate.year())
                                         .arg(f.birthDate.month(), 2, 10, QLatin1Char('0'))
                                         .arg(f.birthDate.day(), 2, 10, QLatin1Char('0'))
                                         .toStdString();
        }
        matching["email"] = text(f.email);
        matching["first_name"] = text(f.firstName);
        sinks_.installAttribution.setAdvancedMatching(std::move(matching));
    });
}

void AnalyticsService::setCrashCustomKey(const QString &key, const QString &value) {
    try {
        sinks_.crashReporter.setCustomKey(key, value);
    } catch (...) {
        debugLine(QStringLiteral("Failed to set custom key in Crashlytics: ") + describeCurrentException());
    }
}

void AnalyticsService::setCrashUserIdentifier(const QString &identifier) {
    try {
        sinks_.crashReporter.setUserIdentifier(identifier);
    } catch (...) {
        debugLine(QStringLiteral("Failed to set user identifier in Crashlytics: ") + describeCurrentException());
    }
}

void AnalyticsService::log(const QString &message) {
    try {
        sinks_.crashReporter.log(message);
    } catch (...) {
        debugLine(QStringLiteral("Failed to log message to Crashlytics: ") + describeCurrentException());
    }
}

void AnalyticsService::resetSinks(bool logOutOfDeepLink) {
    safely(QStringLiteral("cloud analytics reset"), [&] { sinks_.cloudAnalytics.resetAnalyticsData(); });
    safely(QStringLiteral("second product analytics reset"), [&] { sinks_.secondProductAnalytics.reset(); });
    withFirstClient(QStringLiteral("reset"), [](FirstProductAnalyticsClient &client) { client.reset(); });
    safely(QStringLiteral("advertising reset"), [&] { sinks_.advertisingEvents.clearUserData(); });
    safely(QStringLiteral("third product analytics reset"), [&] { sinks_.thirdProductAnalytics.reset(); });
    if (logOutOfDeepLink) safely(QStringLiteral("deep link log-out"), [&] { sinks_.deepLink.logout(); });
}

void AnalyticsService::logOut() { resetSinks(true); }

QCoro::Task<void> AnalyticsService::deleteAllUserData() {
    resetSinks(false);
    co_return;
}

QCoro::Task<void> AnalyticsService::requestAppTrackingTransparency() {
    TrackingPermission &permission = trackingPermission_;
    try {
        const TrackingStatus status = co_await permission.request();
        debugLine(QStringLiteral("result: ") + toString(status));
    } catch (...) {
        debugLine(QStringLiteral("[AnalyticsService.requestAppTrackingTransparency] - ") + describeCurrentException());
    }
}

}  // namespace korvella
