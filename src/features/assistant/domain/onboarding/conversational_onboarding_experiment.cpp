#include "features/assistant/domain/onboarding/conversational_onboarding_experiment.h"

#include "services/remote_values/remote_values_service.h"

namespace korvella {

namespace {
const char *const kSetting = "onboarding_variant";
}

QString variantValue(ConversationalOnboardingVariant variant) {
    switch (variant) {
    case ConversationalOnboardingVariant::control: return QStringLiteral("control");
    case ConversationalOnboardingVariant::personalizedV1: return QStringLiteral("personalized_v1");
    }
    return QStringLiteral("control");
}

QString describe(ConversationalOnboardingVariant variant) {
    return QStringLiteral("ConversationalOnboardingVariant.") +
           (variant == ConversationalOnboardingVariant::control ? QStringLiteral("control")
                                                                : QStringLiteral("personalizedV1"));
}

ConversationalOnboardingExperiment ConversationalOnboardingExperiment::fromSettings(const Json &settings) {
    ConversationalOnboardingExperiment experiment;
    if (!settings.is_object()) return experiment;
    const auto it = settings.find(kSetting);
    if (it == settings.end() || !it->is_string()) return experiment;
    const QString text = QString::fromStdString(it->get<std::string>());
    for (const auto v : {ConversationalOnboardingVariant::control, ConversationalOnboardingVariant::personalizedV1}) {
        if (variantValue(v) == text) {
            experiment.variant = v;
            break;
        }
    }
    return experiment;
}

ConversationalOnboardingExperiment ConversationalOnboardingExperiment::resolve(
    const RemoteValuesServiceProtocol *remoteValues) {
    Json settings = Json::object();
    if (remoteValues) {
        const Json raw = remoteValues->rawValue(QString::fromLatin1(kSetting));
        if (!raw.is_null()) settings[kSetting] = raw;
    }
    return fromSettings(settings);
}

Json ConversationalOnboardingExperiment::analyticsParameters() const {
    Json map = Json::object();
    map[kSetting] = variantValue(variant).toStdString();
    return map;
}

}  // namespace korvella
