#pragma once

// The feed's calls answered by the coach's state holder. The food camera and
// its photo follow-up are offered while the holder can open the camera (a
// nutrition service that logs is there); called anyway, they only log.

#include "features/assistant/view/feed/answer_feed_actions.h"

namespace korvella {

class AssistantCubit;

class CoachFeedActions : public AnswerFeedActions {
public:
    explicit CoachFeedActions(AssistantCubit &coach) : coach_(coach) {}

    void processChatAction(bool isAudio, const QString &text) override;
    bool canAnalyzeImage() const override;
    void analyzeImageForNutrition(const QString &text, const QString &image, bool isAudio) override;
    bool canAnswerOnboardingStep() const override { return true; }
    void onConversationalOnboardingStepAnswered(const QString &stepId, const QString &text) override;
    bool canSnapMeal() const override;
    void snapMealFromChat() override;
    bool canEditMessage() const override { return true; }
    void editMessage(int index, const QString &text) override;
    bool canRewindOnboarding() const override { return true; }
    void rewindOnboardingToStep(const QString &stepId) override;
    void openChat() override;

private:
    AssistantCubit &coach_;
};

}  // namespace korvella
