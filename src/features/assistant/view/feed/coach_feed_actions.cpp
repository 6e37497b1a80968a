#include "features/assistant/view/feed/coach_feed_actions.h"

#include "core/async.h"
#include "core/korvella_logger.h"
#include "features/assistant/cubit/assistant_cubit.h"

#include <QPointer>

namespace korvella {

namespace {

void logUnavailable(const char *what) {
    KorvellaLogger::log(QStringLiteral("[CoachFeedActions] not available yet: ") + QLatin1String(what),
                        EKorvellaLoggerLevels::info);
}

}  // namespace

void CoachFeedActions::processChatAction(bool isAudio, const QString &text) { coach_.processChatAction(isAudio, text); }

bool CoachFeedActions::canAnalyzeImage() const { return coach_.canOpen(AssistantMode::nutritionCamera); }

bool CoachFeedActions::canSnapMeal() const { return coach_.canOpen(AssistantMode::nutritionCamera); }

void CoachFeedActions::analyzeImageForNutrition(const QString &text, const QString &image, bool isAudio) {
    if (!canAnalyzeImage()) {
        logUnavailable("the food photo's follow-up");
        return;
    }
    coach_.analyzeImageForNutrition(text.isEmpty() ? std::nullopt : std::optional<QString>(text),
                                    image.isEmpty() ? std::nullopt : std::optional<QString>(image), isAudio);
}

void CoachFeedActions::onConversationalOnboardingStepAnswered(const QString &stepId, const QString &text) {
    coach_.onConversationalOnboardingStepAnswered(stepId, AnswerValue::text(text));
}

void CoachFeedActions::snapMealFromChat() {
    if (!canSnapMeal()) {
        logUnavailable("the food camera");
        return;
    }
    coach_.snapMealFromChat();
}

void CoachFeedActions::editMessage(int index, const QString &text) {
    QPointer<AssistantCubit> coach(&coach_);
    runDetached(
        [coach, index, text]() -> QCoro::Task<void> {
            if (coach) co_await coach->editMessage(index, text);
        },
        QStringLiteral("CoachFeedActions::editMessage"));
}

void CoachFeedActions::rewindOnboardingToStep(const QString &stepId) { coach_.rewindOnboardingToStep(stepId); }

void CoachFeedActions::openChat() { coach_.toggle(AssistantMode::chat); }

}  // namespace korvella
