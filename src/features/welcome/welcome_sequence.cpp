#include "features/welcome/welcome_sequence.h"

#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"

namespace korvella {

namespace {

const QColor kBlue(0x00, 0x7A, 0xFF);
const QColor kGreen(0x34, 0xC7, 0x59);
const QColor kYellow(0xFF, 0xD6, 0x0A);
const QColor kPurple(0xBF, 0x5A, 0xF2);
const QColor kOrange(0xFF, 0x95, 0x00);

WelcomeStep welcomePage(QString title, QString subtitle, QColor accent) {
    return WelcomeStep{.emoji = {}, .title = std::move(title), .subtitle = std::move(subtitle), .accentColor = accent};
}

WelcomeStep emojiPage(char32_t emoji, QString title, QString subtitle, QColor accent) {
    return WelcomeStep{.emoji = QString::fromUcs4(&emoji, 1),
                       .title = std::move(title),
                       .subtitle = std::move(subtitle),
                       .accentColor = accent};
}

WelcomeStep coachPage(QString title, QString subtitle, QColor accent) {
    return WelcomeStep{.emoji = {},
                       .title = std::move(title),
                       .subtitle = std::move(subtitle),
                       .accentColor = accent,
                       .visual = WelcomeStep::Visual::coach};
}

}  // namespace

WelcomeSequence WelcomeSequence::homeWelcome() {
    const AppLocalizations &t = Translations();
    return WelcomeSequence{
        .id = QLatin1String(kHomeWelcomeId),
        .steps = {
            welcomePage(t.welcomeHeaderTitle(), t.welcomeHeaderSubtitle(), kBlue),
            emojiPage(U'\U0001F3CB', t.welcomeWorkoutTitle(), t.welcomeWorkoutSubtitle(), kBlue),
            emojiPage(U'\U0001F34E', t.welcomeNutritionTitle(), t.welcomeNutritionSubtitle(), kGreen),
            emojiPage(U'\U0001F3C6', t.welcomeAchievementsTitle(), t.welcomeAchievementsSubtitle(), kYellow),
            emojiPage(U'\U0001F4CA', t.welcomeBodyTitle(), t.welcomeBodySubtitle(), kPurple),
            coachPage(t.welcomeAssistantTitle(), t.welcomeAssistantSubtitle(), kBlue),
        }};
}

WelcomeSequence WelcomeSequence::whatsNew() {
    const AppLocalizations &t = Translations();
    return WelcomeSequence{
        .id = QLatin1String(kWhatsNewId),
        .steps = {
            welcomePage(t.whatsNewHeaderTitle(), t.whatsNewHeaderSubtitle(), kBlue),
            emojiPage(U'\U0001F957', t.whatsNewNutritionTitle(), t.whatsNewNutritionSubtitle(), kGreen),
            emojiPage(U'\U0001F4CA', t.whatsNewBodyTitle(), t.whatsNewBodySubtitle(), kPurple),
            emojiPage(U'\U0001F4AA', t.whatsNewExercisesTitle(), t.whatsNewExercisesSubtitle(), kOrange),
            coachPage(t.whatsNewAssistantTitle(), t.whatsNewAssistantSubtitle(), kBlue),
        }};
}

WelcomeSequence WelcomeSequence::forCurrentUser(const SharedPrefs &prefs) {
    const bool tourCompleted = prefs.getBool(QLatin1String(kPostOnboardingCompletedKey)).value_or(false);
    WelcomeSequence home = homeWelcome();
    if (tourCompleted && !home.hasBeenSeen(prefs)) return whatsNew();
    return home;
}

bool WelcomeSequence::hasBeenSeen(const SharedPrefs &prefs) const {
    return prefs.getBool(prefsKey()).value_or(false);
}

void WelcomeSequence::markSeen(SharedPrefs &prefs) const { prefs.setBool(prefsKey(), true); }

}  // namespace korvella
