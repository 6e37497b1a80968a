#pragma once

// What the coach's state holder sees of the conversational onboarding: the
// controller that asks its steps through eight callbacks, the factory that
// makes one for a variant, and the store of its draft.

#include "features/assistant/cubit/assistant_stream_items.h"
#include "features/assistant/domain/onboarding/conversational_onboarding_experiment.h"
#include "features/assistant/model/answer_value.h"
#include "features/assistant/model/onboarding_information.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

struct ConversationalOnboardingCallbacks {
    using StepEvent = std::function<void(const QString &stepId, int stepIndex, int totalSteps)>;
    // Appends answer-feed items in order.
    std::function<void(std::vector<AssistantStreamAnswerPtr>)> onItems;
    // Removes every answer-feed item that matches.
    std::function<void(std::function<bool(const AssistantStreamAnswer &)>)> onRemoveItems;
    // With a step id: the text bar answers that step; without: it is hidden.
    std::function<void(std::optional<QString> stepId, std::optional<QString> placeholder,
                       std::optional<QStringList> autofillHints)>
        onTextInput;
    // No step is left: the filled record.
    std::function<void(OnboardingInformationPtr)> onComplete;
    StepEvent logStarted;
    StepEvent logResumed;
    StepEvent logStepViewed;
    StepEvent logStepAnswered;
};

class ConversationalOnboardingControllerProtocol {
public:
    virtual ~ConversationalOnboardingControllerProtocol() = default;
    // Restores the draft and shows the first step to show.
    virtual void start() = 0;
    // Whether `stepId` is the step whose content is shown and waits for its answer.
    virtual bool isAwaitingAnswer(const QString &stepId) const = 0;
    // Stores the answer of the current step and moves on.
    virtual void onStepAnswered(const QString &stepId, const AnswerValue &value) = 0;
    // Shows the named step again (its typing dots first).
    virtual void rewindToStep(const QString &stepId) = 0;
    // The steps shown in this run, and how many of them come before the cursor.
    virtual int totalSteps() const = 0;
    virtual int currentVisibleStepIndex() const = 0;
    // Cancels a pending step.
    virtual void dispose() = 0;
};

class ConversationalOnboardingControllerFactory {
public:
    virtual ~ConversationalOnboardingControllerFactory() = default;
    virtual std::unique_ptr<ConversationalOnboardingControllerProtocol> create(
        ConversationalOnboardingVariant variant, ConversationalOnboardingCallbacks callbacks) = 0;
    // The view names the steps use that no view is registered for yet; the
    // onboarding opens only when this is empty.
    virtual QStringList missingViewNames() const = 0;
};

// The answers so far and the next step of an interrupted onboarding.
class ConversationalOnboardingDraftStorage {
public:
    virtual ~ConversationalOnboardingDraftStorage() = default;
    // Replaces any earlier draft.
    virtual void save(const OnboardingInformation &information, const QString &nextStepId) = 0;
    // Fills `information` from the draft and gives its next step; none when
    // there is no draft or it cannot be read (then it is removed).
    virtual std::optional<QString> restore(OnboardingInformation &information) = 0;
    virtual void clear() = 0;
};

}  // namespace korvella
