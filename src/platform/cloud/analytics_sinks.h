#pragma once

// The services that analytics events, user identities and attribution events
// are sent to. Each is reached through its own interface; the app's analytics
// service fans out to all of them. Calls return without waiting for the
// service; a call that the service refuses throws.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <memory>
#include <optional>

namespace korvella {

// The cloud platform's own analytics: events with text parameters, user
// properties and the platform's standard events.
class CloudAnalytics {
public:
    virtual ~CloudAnalytics() = default;
    // `parameters`: a map of texts, or none.
    virtual void logEvent(QString name, std::optional<Json> parameters) = 0;
    virtual void logSignUp(QString method) = 0;
    virtual void logLogin(std::optional<QString> method) = 0;
    virtual void setUserProperty(QString name, std::optional<QString> value) = 0;
    virtual void resetAnalyticsData() = 0;
};

// The first product-analytics service. Its client exists only once its
// asynchronous set-up has ended.
class FirstProductAnalyticsClient {
public:
    virtual ~FirstProductAnalyticsClient() = default;
    virtual void track(QString event, std::optional<Json> properties) = 0;
    virtual void identify(QString distinctId) = 0;
    virtual void reset() = 0;
};

class FirstProductAnalytics {
public:
    virtual ~FirstProductAnalytics() = default;
    virtual QCoro::Task<std::shared_ptr<FirstProductAnalyticsClient>> init(QString token, bool optOutTrackingDefault,
                                                                           bool trackAutomaticEvents) = 0;
};

// The second product-analytics service, set up at once with its API key.
class SecondProductAnalytics {
public:
    virtual ~SecondProductAnalytics() = default;
    virtual void init(QString apiKey) = 0;
    virtual void logEvent(QString event, std::optional<Json> properties) = 0;
    virtual void setUserId(QString userId) = 0;
    // The user's properties (a map).
    virtual void identify(Json userProperties) = 0;
    virtual void reset() = 0;
};

// The third product-analytics service. It refuses property maps that hold an
// absent (null) value.
class ThirdProductAnalytics {
public:
    virtual ~ThirdProductAnalytics() = default;
    virtual void capture(QString event, std::optional<Json> properties) = 0;
    virtual void identify(QString distinctId, Json userProperties) = 0;
    virtual void reset() = 0;
};

// The deep-link and attribution service.
class DeepLinkAttribution {
public:
    enum class StandardEvent { completeRegistration, login, achieveLevel };
    using SessionListener = std::function<void(const Json &data)>;
    using ErrorListener = std::function<void(const QString &error)>;

    virtual ~DeepLinkAttribution() = default;
    virtual void init() = 0;
    // Session data: a map with the flags "clicked_link" and "is_first_session".
    virtual void listenSession(SessionListener onData, ErrorListener onError) = 0;
    virtual QCoro::Task<Json> firstReferringParams() = 0;
    virtual void trackCustomEvent(QString name) = 0;
    virtual void trackStandardEvent(StandardEvent event) = 0;
    virtual void setIdentity(QString userId) = 0;
    virtual void logout() = 0;
};

QString toString(DeepLinkAttribution::StandardEvent event);

// The advertising-events service.
class AdvertisingEvents {
public:
    virtual ~AdvertisingEvents() = default;
    virtual void setAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void logActivateApp() = 0;
    virtual void logCompletedRegistration() = 0;
    // A map of texts: "country", "date_of_birth" (yyyyMMdd), "email",
    // "first_name", "gender".
    virtual void setUserData(Json userData) = 0;
    virtual void setUserId(QString userId) = 0;
    virtual void clearUserData() = 0;
};

// The install-attribution service: sign-up, log-in and identity only.
class InstallAttribution {
public:
    virtual ~InstallAttribution() = default;
    virtual void configure(QString apiKey, bool debug) = 0;
    virtual void logEvent(QString name) = 0;
    virtual void setUserId(QString userId) = 0;
    // A map of texts: "birth_date" (y-MM-dd), "email", "first_name".
    virtual void setAdvancedMatching(Json matching) = 0;
};

}  // namespace korvella
