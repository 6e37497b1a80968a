#include "platform/cloud/local_analytics_sinks.h"

#include "core/async.h"

#include <stdexcept>

namespace korvella {

QString toString(DeepLinkAttribution::StandardEvent event) {
    switch (event) {
    case DeepLinkAttribution::StandardEvent::completeRegistration: return QStringLiteral("complete_registration");
    case DeepLinkAttribution::StandardEvent::login: return QStringLiteral("login");
    case DeepLinkAttribution::StandardEvent::achieveLevel: return QStringLiteral("achieve_level");
    }
    return {};
}

namespace {

Json withOptional(Json details, const char *key, const std::optional<Json> &value) {
    if (value) details[key] = *value;
    return details;
}

// Throws when a member of the map has no value.
void requireValues(const Json &map, const char *what) {
    if (!map.is_object()) return;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value().is_null()) {
            throw std::invalid_argument(std::string(what) + ": the property \"" + it.key() + "\" has no value");
        }
    }
}

class LocalFirstProductAnalyticsClient : public FirstProductAnalyticsClient {
public:
    explicit LocalFirstProductAnalyticsClient(std::shared_ptr<JsonLinesRecorder> recorder)
        : recorder_(std::move(recorder)) {}
    void track(QString event, std::optional<Json> properties) override {
        recorder_->record(LocalFirstProductAnalytics::sinkName, QStringLiteral("track"),
                          withOptional({{"event", text(event)}}, "properties", properties));
    }
    void identify(QString distinctId) override {
        recorder_->record(LocalFirstProductAnalytics::sinkName, QStringLiteral("identify"),
                          {{"distinct_id", text(distinctId)}});
    }
    void reset() override { recorder_->record(LocalFirstProductAnalytics::sinkName, QStringLiteral("reset")); }

private:
    std::shared_ptr<JsonLinesRecorder> recorder_;
};

}  // namespace

void LocalCloudAnalytics::logEvent(QString name, std::optional<Json> parameters) {
    recorder_->record(sinkName, QStringLiteral("logEvent"), withOptional({{"name", text(name)}}, "parameters", parameters));
}

void LocalCloudAnalytics::logSignUp(QString method) {
    recorder_->record(sinkName, QStringLiteral("logSignUp"), {{"name", "sign_up"}, {"method", text(method)}});
}

void LocalCloudAnalytics::logLogin(std::optional<QString> method) {
    Json details{{"name", "login"}};
    if (method) details["method"] = text(*method);
    recorder_->record(sinkName, QStringLiteral("logLogin"), std::move(details));
}

void LocalCloudAnalytics::setUserProperty(QString name, std::optional<QString> value) {
    recorder_->record(sinkName, QStringLiteral("setUserProperty"),
                      {{"name", text(name)}, {"value", value ? Json(text(*value)) : Json()}});
}

void LocalCloudAnalytics::resetAnalyticsData() { recorder_->record(sinkName, QStringLiteral("resetAnalyticsData")); }

LocalFirstProductAnalytics::LocalFirstProductAnalytics(std::shared_ptr<JsonLinesRecorder> recorder,
                                                       std::chrono::milliseconds setupDelay, Scheduler &scheduler)
    : recorder_(std::move(recorder)), setupDelay_(setupDelay), scheduler_(scheduler) {}

QCoro::Task<std::shared_ptr<FirstProductAnalyticsClient>> LocalFirstProductAnalytics::init(QString token,
                                                                                         bool optOutTrackingDefault,
                                                                                         bool trackAutomaticEvents) {
    auto recorder = recorder_;
    co_await sleepFor(setupDelay_, scheduler_);
    recorder->record(sinkName, QStringLiteral("init"),
                     {{"token_given", !token.isEmpty()},
                      {"opt_out_tracking_default", optOutTrackingDefault},
                      {"track_automatic_events", trackAutomaticEvents}});
    co_return std::make_shared<LocalFirstProductAnalyticsClient>(recorder);
}

void LocalSecondProductAnalytics::init(QString apiKey) {
    recorder_->record(sinkName, QStringLiteral("init"), {{"api_key_given", !apiKey.isEmpty()}});
}

void LocalSecondProductAnalytics::logEvent(QString event, std::optional<Json> properties) {
    recorder_->record(sinkName, QStringLiteral("logEvent"), withOptional({{"event", text(event)}}, "properties", properties));
}

void LocalSecondProductAnalytics::setUserId(QString userId) {
    recorder_->record(sinkName, QStringLiteral("setUserId"), {{"user_id", text(userId)}});
}

void LocalSecondProductAnalytics::identify(Json userProperties) {
    recorder_->record(sinkName, QStringLiteral("identify"), {{"user_properties", std::move(userProperties)}});
}

void LocalSecondProductAnalytics::reset() { recorder_->record(sinkName, QStringLiteral("reset")); }

void LocalThirdProductAnalytics::capture(QString event, std::optional<Json> properties) {
    if (properties) requireValues(*properties, "capture");
    recorder_->record(sinkName, QStringLiteral("capture"), withOptional({{"event", text(event)}}, "properties", properties));
}

void LocalThirdProductAnalytics::identify(QString distinctId, Json userProperties) {
    requireValues(userProperties, "identify");
    recorder_->record(sinkName, QStringLiteral("identify"),
                      {{"distinct_id", text(distinctId)}, {"user_properties", std::move(userProperties)}});
}

void LocalThirdProductAnalytics::reset() { recorder_->record(sinkName, QStringLiteral("reset")); }

void LocalDeepLinkAttribution::init() {
    bool firstSession = true;
    for (const Json &line : recorder_->lines(sinkName)) {
        if (line.value("call", std::string()) == "init") {
            firstSession = false;
            break;
        }
    }
    recorder_->record(sinkName, QStringLiteral("init"));
    session_ = Json{{"clicked_link", false}, {"is_first_session", firstSession}};
}

void LocalDeepLinkAttribution::listenSession(SessionListener onData, ErrorListener onError) {
    if (!session_) {
        if (onError) onError(QStringLiteral("the deep-link service is not set up"));
        return;
    }
    if (onData) onData(*session_);
}

QCoro::Task<Json> LocalDeepLinkAttribution::firstReferringParams() {
    // No link ever installed the app on the desktop.
    co_return Json::object();
}

void LocalDeepLinkAttribution::trackCustomEvent(QString name) {
    recorder_->record(sinkName, QStringLiteral("trackCustomEvent"), {{"name", text(name)}});
}

void LocalDeepLinkAttribution::trackStandardEvent(StandardEvent event) {
    recorder_->record(sinkName, QStringLiteral("trackStandardEvent"), {{"name", text(toString(event))}});
}

void LocalDeepLinkAttribution::setIdentity(QString userId) {
    recorder_->record(sinkName, QStringLiteral("setIdentity"), {{"user_id", text(userId)}});
}

void LocalDeepLinkAttribution::logout() { recorder_->record(sinkName, QStringLiteral("logout")); }

void LocalAdvertisingEvents::setAutoLogAppEventsEnabled(bool enabled) {
    recorder_->record(sinkName, QStringLiteral("setAutoLogAppEventsEnabled"), {{"enabled", enabled}});
}

void LocalAdvertisingEvents::logActivateApp() { recorder_->record(sinkName, QStringLiteral("logActivateApp")); }

void LocalAdvertisingEvents::logCompletedRegistration() {
    recorder_->record(sinkName, QStringLiteral("logCompletedRegistration"));
}

void LocalAdvertisingEvents::setUserData(Json userData) {
    recorder_->record(sinkName, QStringLiteral("setUserData"), {{"user_data", std::move(userData)}});
}

void LocalAdvertisingEvents::setUserId(QString userId) {
    recorder_->record(sinkName, QStringLiteral("setUserId"), {{"user_id", text(userId)}});
}

void LocalAdvertisingEvents::clearUserData() { recorder_->record(sinkName, QStringLiteral("clearUserData")); }

void LocalInstallAttribution::configure(QString apiKey, bool debug) {
    recorder_->record(sinkName, QStringLiteral("configure"), {{"api_key_given", !apiKey.isEmpty()}, {"debug", debug}});
}

void LocalInstallAttribution::logEvent(QString name) {
    recorder_->record(sinkName, QStringLiteral("logEvent"), {{"name", text(name)}});
}

void LocalInstallAttribution::setUserId(QString userId) {
    recorder_->record(sinkName, QStringLiteral("setUserId"), {{"user_id", text(userId)}});
}

void LocalInstallAttribution::setAdvancedMatching(Json matching) {
    recorder_->record(sinkName, QStringLiteral("setAdvancedMatching"), {{"matching", std::move(matching)}});
}

}  // namespace korvella
