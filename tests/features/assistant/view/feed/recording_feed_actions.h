#pragma once

// The feed's calls to the coach, recorded in order as readable lines; each
// can... answer is set by the test.

#include "features/assistant/view/feed/answer_feed_actions.h"

#include <QStringList>

namespace korvella::test {

class RecordingFeedActions : public AnswerFeedActions {
public:
    void processChatAction(bool isAudio, const QString &text) override {
        calls << QStringLiteral("chat(%1,%2)").arg(isAudio).arg(text);
    }
    bool canAnalyzeImage() const override { return analyze; }
    void analyzeImageForNutrition(const QString &text, const QString &image, bool isAudio) override {
        calls << QStringLiteral("photo(%1,%2,%3)").arg(text, image).arg(isAudio);
    }
    bool canAnswerOnboardingStep() const override { return onboarding; }
    void onConversationalOnboardingStepAnswered(const QString &stepId, const QString &text) override {
        calls << QStringLiteral("step(%1,%2)").arg(stepId, text);
    }
    bool canSnapMeal() const override { return snap; }
    void snapMealFromChat() override { calls << QStringLiteral("snap"); }
    bool canEditMessage() const override { return edit; }
    void editMessage(int index, const QString &text) override {
        calls << QStringLiteral("edit(%1,%2)").arg(index).arg(text);
    }
    bool canRewindOnboarding() const override { return rewind; }
    void rewindOnboardingToStep(const QString &stepId) override { calls << QStringLiteral("rewind(%1)").arg(stepId); }
    void openChat() override { calls << QStringLiteral("openChat"); }

    bool analyze = true;
    bool onboarding = true;
    bool snap = true;
    bool edit = true;
    bool rewind = true;
    QStringList calls;
};

}  // namespace korvella::test
