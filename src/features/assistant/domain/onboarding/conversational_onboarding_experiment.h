#pragma once

// The conversational onboarding runs as an experiment of two variants; the
// variant of one run comes from the remote setting "onboarding_variant" and
// tags every onboarding event.

#include "core/json.h"

#include <QString>

namespace korvella {

class RemoteValuesServiceProtocol;

enum class ConversationalOnboardingVariant { control, personalizedV1 };

// "control", "personalized_v1".
QString variantValue(ConversationalOnboardingVariant variant);
// "ConversationalOnboardingVariant." + the value's name.
QString describe(ConversationalOnboardingVariant variant);

class ConversationalOnboardingExperiment {
public:
    ConversationalOnboardingVariant variant = ConversationalOnboardingVariant::control;

    // The first variant whose text value equals the setting
    // "onboarding_variant" of `settings`; a missing setting, one that is not
    // text, or any other value gives `control`.
    static ConversationalOnboardingExperiment fromSettings(const Json &settings);
    // The setting as the remote values hold it now (none: `control`).
    static ConversationalOnboardingExperiment resolve(const RemoteValuesServiceProtocol *remoteValues);
    // {"onboarding_variant": the variant's text value}.
    Json analyticsParameters() const;

    bool operator==(const ConversationalOnboardingExperiment &) const = default;
};

}  // namespace korvella
