#pragma once

// The orders of the onboarding questionnaire and of the post-onboarding
// tour, read from the answers so far, and the step label each input shows
// in the onboarding Live Activity. Pure: they read nothing but the record.

#include "features/assistant/enums/assistant_enums.h"

#include <QString>

#include <vector>

namespace korvella {

class OnboardingInformation;

struct OnboardingFlow {
    // The questionnaire: the full-service block only for a full-service
    // record, the nutrition questions by the nutrition goal.
    static std::vector<AssistantInput> build(const OnboardingInformation *information);
};

struct PostOnboardingFlow {
    // Welcome and the food-photo demo; a full-service record adds the
    // trainer comparison, the tracking demo and the watch demo.
    static std::vector<AssistantInput> build(const OnboardingInformation *information);
};

// "Enter your name", "Fitness goals" ...; "Setup step" for the others.
QString onboardingStepLabel(AssistantInput input);

}  // namespace korvella
