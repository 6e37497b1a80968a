#include "services/remote_values/remote_values_service.h"

#include "core/async.h"
#include "core/korvella_logger.h"

namespace korvella {

using namespace std::chrono_literals;

Json RemoteValuesService::defaultValues() {
    Json defaults = Json::object();
    defaults["firebase_ai_model"] = "gemini-3.5-flash";
    defaults["use_gemini_assistant"] = false;
    defaults["ratings_request_on"] = true;
    defaults["show_rating_request_after_onboarding"] = true;
    defaults["assistant_question_answer_activated"] = false;
    defaults["use_new_onboarding"] = true;
    return defaults;
}

RemoteValuesService::RemoteValuesService(RemoteConfig &config, EnvironmentSource environment)
    : config_(config), environment_(std::move(environment)) {
    if (!environment_) environment_ = [] { return std::optional<EAppEnvironment>(); };
    runGuarded(this, QStringLiteral("RemoteValuesService.initialize"), &RemoteValuesService::initialize,
               defaultValues());
}

GuardedTask RemoteValuesService::initialize(Json defaults) {
    try {
        co_await config_.setDefaults(std::move(defaults));
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("RemoteValuesService.initialize: ") + describeCurrentException(),
                            EKorvellaLoggerLevels::warning);
    }
    // Without a known environment the production throttle applies.
    co_await fetch(config_, environment_().value_or(EAppEnvironment::production));
    ready_.complete(true);
}

QCoro::Task<void> RemoteValuesService::ready() { co_await ready_.future(); }

QCoro::Task<void> RemoteValuesService::fetchCloudValues() {
    // Without a known environment the production throttle applies.
    return fetch(config_, environment_().value_or(EAppEnvironment::production));
}

QCoro::Task<void> RemoteValuesService::fetch(RemoteConfig &config, EAppEnvironment environment) {
    try {
        RemoteConfigSettings settings;
        settings.fetchTimeout = 10s;
        settings.minimumFetchInterval = environment == EAppEnvironment::production ? std::chrono::milliseconds(1h)
                                                                                   : std::chrono::milliseconds(0);
        co_await config.setConfigSettings(settings);
        co_await config.fetchAndActivate();
    } catch (...) {
        // The values active before stay in force.
        KorvellaLogger::log(QStringLiteral("RemoteValuesService.fetchCloudValues: ") + describeCurrentException(),
                            EKorvellaLoggerLevels::info);
    }
}

Json RemoteValuesService::rawValue(const QString &name) const { return config_.value(name.toStdString()); }

QString RemoteValuesService::stringFor(KVValueKey key) const {
    return config_.getString(std::string(toString(key)));
}

}  // namespace korvella
