#pragma once

// Runs the conversational onboarding inside the coach chat: one step after
// another as typing dots, the coach's message, then the step's answer view,
// card, continue button or text bar, through the host's callbacks; each
// answer goes into its record, a draft is saved before every step, and after
// the last step the record goes back to the host.

#include "features/assistant/domain/onboarding/conversational_onboarding_answers.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_controller_protocol.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_messages.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_steps.h"

#include <chrono>
#include <functional>
#include <memory>

namespace korvella {

class Clock;
class IdGenerator;
class ScheduledTask;
class Scheduler;
class UserEquipmentProfileServiceProtocol;

struct ConversationalOnboardingControllerServices {
    ConversationalOnboardingDraftStorage *draft = nullptr;  // none: no draft is kept
    const UserEquipmentProfileServiceProtocol *profiles = nullptr;
    IdGenerator *ids = nullptr;        // appIdGenerator() when null
    Scheduler *scheduler = nullptr;    // appScheduler() when null
    Clock *clock = nullptr;            // appClock() when null
    // Makes a user-typed name plain text inside the Markdown of coach messages.
    ConversationalOnboardingMessages::Escape escapeName = {};
};

class ConversationalOnboardingController : public ConversationalOnboardingControllerProtocol {
public:
    ConversationalOnboardingController(ConversationalOnboardingVariant variant, ConversationalOnboardingCallbacks callbacks,
                                       ConversationalOnboardingControllerServices services);
    ~ConversationalOnboardingController() override;

    void start() override;
    bool isAwaitingAnswer(const QString &stepId) const override;
    void onStepAnswered(const QString &stepId, const AnswerValue &value) override;
    void rewindToStep(const QString &stepId) override;
    int totalSteps() const override;
    int currentVisibleStepIndex() const override;
    void dispose() override;

    // The typing pause before a message of `utf16Units` characters.
    static std::chrono::milliseconds typingPause(qsizetype utf16Units);
    const OnboardingInformation &information() const { return *information_; }
    const std::vector<ConversationalOnboardingStep> &steps() const { return steps_; }

private:
    void advanceToNextVisibleStep();
    void emitStep(std::size_t index);
    void emitStepContent(std::size_t index);
    QString nextContinueLabel();
    void saveDraft(const QString &stepId);

    ConversationalOnboardingVariant variant_;
    ConversationalOnboardingCallbacks c_;
    ConversationalOnboardingControllerServices s_;
    OnboardingInformationPtr information_;
    ConversationalOnboardingMessages messages_;
    ConversationalOnboardingAnswers answers_;
    std::vector<ConversationalOnboardingStep> steps_;
    std::size_t cursor_ = 0;
    int continueLabels_ = 0;
    std::unique_ptr<ScheduledTask> pending_;
    bool contentShown_ = false;  // the cursor's step waits for its answer
    bool completed_ = false;
    bool disposed_ = false;
};

// Makes the controllers; the onboarding opens once every view its steps name
// is registered (`registeredViews`, the coach's registry of views by name).
class DefaultConversationalOnboardingControllerFactory : public ConversationalOnboardingControllerFactory {
public:
    DefaultConversationalOnboardingControllerFactory(ConversationalOnboardingControllerServices services,
                                                     std::function<QStringList()> registeredViews)
        : s_(std::move(services)), registeredViews_(std::move(registeredViews)) {}
    std::unique_ptr<ConversationalOnboardingControllerProtocol> create(ConversationalOnboardingVariant variant,
                                                                       ConversationalOnboardingCallbacks callbacks) override;
    QStringList missingViewNames() const override;

private:
    ConversationalOnboardingControllerServices s_;
    std::function<QStringList()> registeredViews_;
};

}  // namespace korvella
