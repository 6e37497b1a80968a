#pragma once

// The draft of an interrupted conversational onboarding as one JSON text in
// the preferences, under "conversational_onboarding_draft_v2".

#include "features/assistant/domain/onboarding/conversational_onboarding_controller_protocol.h"

#include "core/json.h"

namespace korvella {

class SharedPrefs;

class SharedPrefsConversationalOnboardingDraftStorage : public ConversationalOnboardingDraftStorage {
public:
    static inline const QString key = QStringLiteral("conversational_onboarding_draft_v2");

    explicit SharedPrefsConversationalOnboardingDraftStorage(SharedPrefs &prefs) : prefs_(prefs) {}

    void save(const OnboardingInformation &information, const QString &nextStepId) override;
    std::optional<QString> restore(OnboardingInformation &information) override;
    void clear() override;

    // The draft's map, keys in their stored order.
    static Json draftObject(const OnboardingInformation &information, const QString &nextStepId);

private:
    SharedPrefs &prefs_;
};

}  // namespace korvella
