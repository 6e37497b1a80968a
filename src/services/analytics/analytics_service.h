#pragma once

// Sends what users do to every analytics sink at once, names the signed-in
// user to each, and keeps the crash reports' context.

#include "core/app_environment.h"
#include "core/async.h"
#include "core/change_notifier.h"
#include "services/analytics/analytics_service_protocol.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class AdvertisingEvents;
class CloudAnalytics;
class CrashReporterProtocol;
class DeepLinkAttribution;
class FeedbackServiceProtocol;
class FirstProductAnalytics;
class FirstProductAnalyticsClient;
class InstallAttribution;
class SecondProductAnalytics;
class ThirdProductAnalytics;
class TrackingPermission;
class UserServiceProtocol;

// The services the events go to, in the order the service knows them. They
// outlive the analytics service.
struct AnalyticsSinks {
    CloudAnalytics &cloudAnalytics;
    FirstProductAnalytics &firstProductAnalytics;
    SecondProductAnalytics &secondProductAnalytics;
    ThirdProductAnalytics &thirdProductAnalytics;
    DeepLinkAttribution &deepLink;
    AdvertisingEvents &advertisingEvents;
    InstallAttribution &installAttribution;
    FeedbackServiceProtocol &feedback;
    CrashReporterProtocol &crashReporter;
};

// The deployment settings the sinks are set up with.
struct AnalyticsSettings {
    std::optional<EAppEnvironment> environment;
    QString analyticsToken;     // first product-analytics service
    QString analyticsApiKey;    // second product-analytics service
    QString attributionApiKey;  // install attribution
    std::optional<QString> appVersion;
};

class AnalyticsService : public QObject, public AnalyticsServiceProtocol {
    Q_OBJECT
public:
    // What the service reads of the user service: whether the signed-in
    // user's data has been loaded from the server. The registry builds it from
    // the user service's own flags.
    using UserReady = std::function<bool()>;
    // The app's current locale text ("en_US").
    using LocaleSource = std::function<QString()>;

    // Sets up the sinks (the first product-analytics client arrives later)
    // and starts following the user service.
    AnalyticsService(AnalyticsSinks sinks, TrackingPermission &trackingPermission, UserServiceProtocol &userService,
                     UserReady userReady, AnalyticsSettings settings, LocaleSource currentLocale = {},
                     QObject *parent = nullptr);
    ~AnalyticsService() override;

    void logCustomEvent(KVAnalyticsEvent event) override;
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &parameters,
                                      const std::optional<QString> &eventNameOverride = std::nullopt) override;
    void logSignupEvent() override;
    void logLoginEvent() override;
    void logKeyEvent() override;
    void identify(const KorvellaUser &user) override;
    void setCrashCustomKey(const QString &key, const QString &value) override;
    void setCrashUserIdentifier(const QString &identifier) override;
    void log(const QString &message) override;
    void logOut() override;
    QCoro::Task<void> deleteAllUserData() override;
    QCoro::Task<void> requestAppTrackingTransparency() override;
    void dispose() override;

    // True once the first product-analytics client is set up.
    bool isFirstProductAnalyticsReady() const { return firstClient_ != nullptr; }
    // The user the user-service listener identified, if any.
    std::shared_ptr<KorvellaUser> identifiedUser() const { return identifiedUser_; }

private:
    GuardedTask setUpFirstProductAnalytics(QString token);
    void setUpDeepLink();
    void setUpInstallAttribution();
    void onUserChanged();
    void resetSinks(bool logOutOfDeepLink);
    QString currentLocale() const;
    // Runs a call of the first product-analytics client when it is ready;
    // an error is printed and ignored.
    void withFirstClient(const QString &what, const std::function<void(FirstProductAnalyticsClient &)> &call);

    AnalyticsSinks sinks_;
    TrackingPermission &trackingPermission_;
    UserServiceProtocol &userService_;
    UserReady userReady_;
    AnalyticsSettings settings_;
    LocaleSource currentLocale_;
    std::shared_ptr<FirstProductAnalyticsClient> firstClient_;
    std::shared_ptr<KorvellaUser> identifiedUser_;
    QMetaObject::Connection userListener_;
};

}  // namespace korvella
