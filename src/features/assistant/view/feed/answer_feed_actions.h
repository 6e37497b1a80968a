#pragma once

// What the coach's feed views ask of the coach: the chat turn, the photo
// follow-up, the typed onboarding answer, the food camera, the edit and the
// rewind of a message, the plain chat. Each call the coach cannot make in
// this build says so through its can... query, and the view shows the
// control that would make it disabled.

#include <QString>

namespace korvella {

class AnswerFeedActions {
public:
    virtual ~AnswerFeedActions() = default;

    // One typed (or, with `isAudio`, spoken: the recording's path) chat turn.
    virtual void processChatAction(bool isAudio, const QString &text) = 0;

    virtual bool canAnalyzeImage() const = 0;
    // The follow-up of the food camera: the text with the mode's photo.
    virtual void analyzeImageForNutrition(const QString &text, const QString &image, bool isAudio) = 0;

    virtual bool canAnswerOnboardingStep() const = 0;
    virtual void onConversationalOnboardingStepAnswered(const QString &stepId, const QString &text) = 0;

    virtual bool canSnapMeal() const = 0;
    // Opens the food camera for today's meal of the current hour.
    virtual void snapMealFromChat() = 0;

    virtual bool canEditMessage() const = 0;
    // Cuts the feed back to the answer at `index` and sends `text` in its place.
    virtual void editMessage(int index, const QString &text) = 0;

    virtual bool canRewindOnboarding() const = 0;
    virtual void rewindOnboardingToStep(const QString &stepId) = 0;

    // A fresh plain chat (the failed food scan's manual entry).
    virtual void openChat() = 0;
};

}  // namespace korvella
