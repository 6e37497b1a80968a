#pragma once

// The conversational onboarding's coach messages in the voice of the chosen
// trainer personality: each family has one catalogue text per personality.
// The user's name is escaped before it enters a message (coach messages are
// rendered as Markdown).

#include "domain/domain_enums.h"

#include <QString>

#include <functional>

namespace korvella {

class ConversationalOnboardingMessages {
public:
    using Escape = std::function<QString(const QString &)>;

    // `escapeName` makes a user-typed name plain text inside Markdown; without
    // one, every ASCII punctuation character of the name gets a backslash
    // (always a literal character in Markdown).
    explicit ConversationalOnboardingMessages(Escape escapeName) : escape_(std::move(escapeName)) {}
    static QString escapePunctuation(const QString &text);

    TrainerPersonality personality = TrainerPersonality::dataDriven;

    QString greeting() const;
    QString nameResponse(const QString &name) const;
    QString personalityPrompt() const;
    QString previousAttemptPrompt() const;
    // The personality's response, a space, and the feature sentence of the answer.
    QString previousAttemptResponse(const QString &answer) const;
    QString experiencePrompt() const;
    QString experienceResponse(ExperienceLevel level) const;
    QString equipmentPrompt() const;
    QString daysPrompt() const;
    QString durationPrompt() const;
    QString activityPrompt() const;
    QString dietTypePrompt() const;
    QString genderPrompt() const;
    QString dobPrompt() const;
    QString heightPrompt() const;
    QString currentWeightPrompt() const;
    QString targetWeightPrompt() const;
    QString pacePrompt() const;
    QString injuriesPrompt() const;
    QString planPreviewIntro(const QString &name) const;
    QString tdeeReveal(const QString &goalContext, int tdee) const;
    QString buildMessage(const QString &name) const;

private:
    QString name(const QString &raw) const { return escape_ ? escape_(raw) : escapePunctuation(raw); }
    Escape escape_;
};

}  // namespace korvella
