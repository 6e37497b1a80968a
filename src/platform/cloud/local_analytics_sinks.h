#pragma once

// Desktop defaults of the analytics sinks: each records what it is asked in a
// shared JsonLinesRecorder, under its own sink name, and nothing leaves the
// machine. They keep what callers rely on: the first product-analytics
// client appears only after its set-up, and the third product-analytics
// service refuses maps with an absent value.

#include "core/clock.h"
#include "platform/cloud/analytics_sinks.h"
#include "platform/cloud/json_lines_recorder.h"

#include <chrono>
#include <memory>

namespace korvella {

class LocalCloudAnalytics : public CloudAnalytics {
public:
    explicit LocalCloudAnalytics(std::shared_ptr<JsonLinesRecorder> recorder) : recorder_(std::move(recorder)) {}
    void logEvent(QString name, std::optional<Json> parameters) override;
    void logSignUp(QString method) override;
    void logLogin(std::optional<QString> method) override;
    void setUserProperty(QString name, std::optional<QString> value) override;
    void resetAnalyticsData() override;
    static constexpr const char *sinkName = "cloud_analytics";

private:
    std::shared_ptr<JsonLinesRecorder> recorder_;
};

class LocalFirstProductAnalytics : public FirstProductAnalytics {
public:
    // The set-up takes `setupDelay` on `scheduler`.
    explicit LocalFirstProductAnalytics(std::shared_ptr<JsonLinesRecorder> recorder,
                                        std::chrono::milliseconds setupDelay = std::chrono::milliseconds(0),
                                        Scheduler &scheduler = appScheduler());
    QCoro::Task<std::shared_ptr<FirstProductAnalyticsClient>> init(QString token, bool optOutTrackingDefault,
                                                                   bool trackAutomaticEvents) override;
    static constexpr const char *sinkName = "first_product_analytics";

private:
    std::shared_ptr<JsonLinesRecorder> recorder_;
    std::chrono::milliseconds setupDelay_;
    Scheduler &scheduler_;
};

class LocalSecondProductAnalytics : public SecondProductAnalytics {
public:
    explicit LocalSecondProductAnalytics(std::shared_ptr<JsonLinesRecorder> recorder) : recorder_(std::move(recorder)) {}
    void init(QString apiKey) override;
    void logEvent(QString event, std::optional<Json> properties) override;
    void setUserId(QString userId) override;
    void identify(Json userProperties) override;
    void reset() override;
    static constexpr const char *sinkName = "second_product_analytics";

private:
    std::shared_ptr<JsonLinesRecorder> recorder_;
};

class LocalThirdProductAnalytics : public ThirdProductAnalytics {
public:
    explicit LocalThirdProductAnalytics(std::shared_ptr<JsonLinesRecorder> recorder) : recorder_(std::move(recorder)) {}
    // Both throw std::invalid_argument for a map with an absent value.
    void capture(QString event, std::optional<Json> properties) override;
    void identify(QString distinctId, Json userProperties) override;
    void reset() override;
    static constexpr const char *sinkName = "third_product_analytics";

private:
    std::shared_ptr<JsonLinesRecorder> recorder_;
};

class LocalDeepLinkAttribution : public DeepLinkAttribution {
public:
    explicit LocalDeepLinkAttribution(std::shared_ptr<JsonLinesRecorder> recorder) : recorder_(std::move(recorder)) {}
    // The first set-up ever recorded in the file starts the first session.
    void init() override;
    // Gives the session of the last set-up at once: on the desktop no link
    // opens the app.
    void listenSession(SessionListener onData, ErrorListener onError) override;
    QCoro::Task<Json> firstReferringParams() override;
    void trackCustomEvent(QString name) override;
    void trackStandardEvent(StandardEvent event) override;
    void setIdentity(QString userId) override;
    void logout() override;
    static constexpr const char *sinkName = "deep_link";

private:
    std::shared_ptr<JsonLinesRecorder> recorder_;
    std::optional<Json> session_;
};

class LocalAdvertisingEvents : public AdvertisingEvents {
public:
    explicit LocalAdvertisingEvents(std::shared_ptr<JsonLinesRecorder> recorder) : recorder_(std::move(recorder)) {}
    void setAutoLogAppEventsEnabled(bool enabled) override;
    void logActivateApp() override;
    void logCompletedRegistration() override;
    void setUserData(Json userData) override;
    void setUserId(QString userId) override;
    void clearUserData() override;
    static constexpr const char *sinkName = "advertising_events";

private:
    std::shared_ptr<JsonLinesRecorder> recorder_;
};

class LocalInstallAttribution : public InstallAttribution {
public:
    explicit LocalInstallAttribution(std::shared_ptr<JsonLinesRecorder> recorder) : recorder_(std::move(recorder)) {}
    void configure(QString apiKey, bool debug) override;
    void logEvent(QString name) override;
    void setUserId(QString userId) override;
    void setAdvancedMatching(Json matching) override;
    static constexpr const char *sinkName = "install_attribution";

private:
    std::shared_ptr<JsonLinesRecorder> recorder_;
};

}  // namespace korvella
