#include "features/assistant/domain/onboarding/conversational_onboarding_messages.h"

#include "l10n/translations.h"

namespace korvella {

// One catalogue text per personality: `call` is the accessor's tail after
// the family's name (the arguments, if any).
#define KORVELLA_VOICE(family, call)                                         \
    [&]() -> QString {                                                       \
        const AppLocalizations &l = Translations();                          \
        switch (personality) {                                               \
        case TrainerPersonality::toughLove: return l.onboardingMsg##family##ToughLove call;   \
        case TrainerPersonality::hypeMan: return l.onboardingMsg##family##HypeMan call;       \
        case TrainerPersonality::chillCoach: return l.onboardingMsg##family##ChillCoach call; \
        case TrainerPersonality::dataDriven: return l.onboardingMsg##family##DataDriven call; \
        case TrainerPersonality::unfiltered: return l.onboardingMsg##family##Unfiltered call; \
        }                                                                    \
        return l.onboardingMsg##family##DataDriven call;                     \
    }()

QString ConversationalOnboardingMessages::escapePunctuation(const QString &text) {
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c.unicode() < 128 && c.isPunct()) out += QLatin1Char('\\');
        else if (c.unicode() < 128 && c.isSymbol()) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString ConversationalOnboardingMessages::greeting() const { return Translations().onboardingMsgGreeting(); }

QString ConversationalOnboardingMessages::nameResponse(const QString &raw) const {
    return Translations().onboardingMsgNameResponse(name(raw));
}

QString ConversationalOnboardingMessages::personalityPrompt() const {
    return Translations().onboardingMsgPersonalityPrompt();
}
QString ConversationalOnboardingMessages::previousAttemptPrompt() const { return KORVELLA_VOICE(PreviousAttemptPrompt, ()); }
QString ConversationalOnboardingMessages::experiencePrompt() const { return KORVELLA_VOICE(ExperiencePrompt, ()); }
QString ConversationalOnboardingMessages::equipmentPrompt() const { return KORVELLA_VOICE(EquipmentPrompt, ()); }
QString ConversationalOnboardingMessages::daysPrompt() const { return KORVELLA_VOICE(DaysPrompt, ()); }
QString ConversationalOnboardingMessages::durationPrompt() const { return KORVELLA_VOICE(DurationPrompt, ()); }
QString ConversationalOnboardingMessages::activityPrompt() const { return KORVELLA_VOICE(ActivityPrompt, ()); }
QString ConversationalOnboardingMessages::dietTypePrompt() const { return KORVELLA_VOICE(DietTypePrompt, ()); }
QString ConversationalOnboardingMessages::genderPrompt() const { return KORVELLA_VOICE(GenderPrompt, ()); }
QString ConversationalOnboardingMessages::dobPrompt() const { return KORVELLA_VOICE(DobPrompt, ()); }
QString ConversationalOnboardingMessages::heightPrompt() const { return KORVELLA_VOICE(HeightPrompt, ()); }
QString ConversationalOnboardingMessages::currentWeightPrompt() const { return KORVELLA_VOICE(CurrentWeightPrompt, ()); }
QString ConversationalOnboardingMessages::targetWeightPrompt() const { return KORVELLA_VOICE(TargetWeightPrompt, ()); }
QString ConversationalOnboardingMessages::pacePrompt() const { return KORVELLA_VOICE(PacePrompt, ()); }
QString ConversationalOnboardingMessages::injuriesPrompt() const { return KORVELLA_VOICE(InjuriesPrompt, ()); }

QString ConversationalOnboardingMessages::previousAttemptResponse(const QString &answer) const {
    const AppLocalizations &l = Translations();
    const QString lower = answer.toLower();
    QString feature;
    if (lower.contains(QLatin1String("no plan"))) feature = l.onboardingObstacleFeatureNoPlan();
    else if (lower.contains(QLatin1String("no guidance"))) feature = l.onboardingObstacleFeatureNoGuidance();
    else if (lower.contains(QLatin1String("motivation"))) feature = l.onboardingObstacleFeatureMotivation();
    else if (lower.contains(QLatin1String("inconsistency"))) feature = l.onboardingObstacleFeatureInconsistency();
    else feature = l.onboardingObstacleFeatureFirstTime();
    return KORVELLA_VOICE(PreviousAttemptResponse, ()) + QLatin1Char(' ') + feature;
}

QString ConversationalOnboardingMessages::experienceResponse(ExperienceLevel level) const {
    switch (level) {
    case ExperienceLevel::advanced: return KORVELLA_VOICE(ExpAdvanced, ());
    case ExperienceLevel::intermediate: return KORVELLA_VOICE(ExpIntermediate, ());
    default: return KORVELLA_VOICE(ExpBeginner, ());
    }
}

QString ConversationalOnboardingMessages::planPreviewIntro(const QString &raw) const {
    const QString n = name(raw);
    return KORVELLA_VOICE(PlanPreviewIntro, (n));
}

QString ConversationalOnboardingMessages::tdeeReveal(const QString &goalContext, int tdee) const {
    return KORVELLA_VOICE(TdeeReveal, (tdee, goalContext));
}

QString ConversationalOnboardingMessages::buildMessage(const QString &raw) const {
    const QString n = name(raw);
    return KORVELLA_VOICE(BuildMessage, (n));
}

#undef KORVELLA_VOICE

}  // namespace korvella
