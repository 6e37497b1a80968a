#pragma once

// The conversational onboarding's 21 steps: for each its id, the coach's
// message, how it is answered (an inline view named by its registered view
// name with the parameters it is given when shown, the text bar, or a
// continue button), the card it shows, and when it is shown.

#include "features/assistant/domain/onboarding/conversational_onboarding_experiment.h"
#include "features/assistant/model/answer_value.h"
#include "features/assistant/model/onboarding_information.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

namespace korvella {

class ConversationalOnboardingMessages;
class Clock;

struct ConversationalOnboardingStep {
    QString id = {};
    std::function<QString()> message = {};
    // The inline answer view (none: the text bar or a continue button).
    QString inputView = {};
    std::function<QVariantMap()> inputParameters = {};
    std::optional<AnswerShape> answerShape = std::nullopt;
    // The card under the message (none: no card).
    QString cardView = {};
    std::function<QVariantMap()> cardParameters = {};
    bool usesTextBar = false;
    std::optional<QString> placeholder = std::nullopt;
    std::optional<QStringList> autofillHints = std::nullopt;
    std::optional<QString> mediaUrl = std::nullopt;
    bool isConditional = false;
    std::function<std::optional<bool>()> condition = {};

    // Not conditional, or its condition holds (a condition giving nothing holds).
    bool shouldShow() const;
};

// An option value as it travels in a view's parameter map, and back.
QVariantMap optionValue(const AnswerValue &value);
std::optional<AnswerValue> answerFromOption(const QVariantMap &value);

// The steps over `info` and `messages`, read whenever a step is built or
// evaluated; `today` dates the TDEE.
std::vector<ConversationalOnboardingStep> buildConversationalOnboardingSteps(
    ConversationalOnboardingVariant variant, const OnboardingInformation &info,
    const ConversationalOnboardingMessages &messages, std::function<QDateTime()> today);

// Every view name the steps use (and the continue button's).
const QStringList &conversationalOnboardingViewNames();

}  // namespace korvella
