#include "features/assistant/domain/onboarding/conversational_onboarding_messages.h"

#include "l10n/translations.h"

#include <gtest/gtest.h>

namespace conversational_onboarding_messages_test {

using namespace korvella;
using P = TrainerPersonality;

// Stands in for the Markdown escape: every character Markdown reads as markup gets a backslash.
QString escapeForTest(const QString &text) {
    QString out;
    for (const QChar c : text) {
        if (QStringLiteral("\\`*_{}[]()#+-.!|<>").contains(c)) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

TEST(ConversationalOnboardingMessages, SpeakInTheChosenVoice) {
    ConversationalOnboardingMessages messages(escapeForTest);
    const AppLocalizations &l = Translations();
    EXPECT_EQ(messages.genderPrompt(), l.onboardingMsgGenderPromptDataDriven()) << "data-driven before the choice";
    messages.personality = P::hypeMan;
    EXPECT_EQ(messages.genderPrompt(), l.onboardingMsgGenderPromptHypeMan());
    EXPECT_EQ(messages.heightPrompt(), l.onboardingMsgHeightPromptHypeMan());
    EXPECT_EQ(messages.tdeeReveal(QStringLiteral("ctx"), 2759), l.onboardingMsgTdeeRevealHypeMan(2759, QStringLiteral("ctx")));
    EXPECT_EQ(messages.experienceResponse(ExperienceLevel::advanced), l.onboardingMsgExpAdvancedHypeMan());
    messages.personality = P::unfiltered;
    EXPECT_EQ(messages.injuriesPrompt(), l.onboardingMsgInjuriesPromptUnfiltered());
    EXPECT_EQ(messages.greeting(), l.onboardingMsgGreeting()) << "one text for every voice";
}

TEST(ConversationalOnboardingMessages, PreviousAttemptResponseAddsTheFeatureOfTheFirstMatch) {
    ConversationalOnboardingMessages messages(escapeForTest);
    messages.personality = P::toughLove;
    const AppLocalizations &l = Translations();
    const QString base = l.onboardingMsgPreviousAttemptResponseToughLove() + QLatin1Char(' ');
    const std::pair<const char *, QString> cases[] = {
        {"No plan", l.onboardingObstacleFeatureNoPlan()},
        {"No guidance", l.onboardingObstacleFeatureNoGuidance()},
        {"Lost motivation", l.onboardingObstacleFeatureMotivation()},
        {"INCONSISTENCY", l.onboardingObstacleFeatureInconsistency()},
        {"no plan and lost motivation", l.onboardingObstacleFeatureNoPlan()},
        {"First time", l.onboardingObstacleFeatureFirstTime()},
        {"", l.onboardingObstacleFeatureFirstTime()},
    };
    for (const auto &[answer, feature] : cases) EXPECT_EQ(messages.previousAttemptResponse(answer), base + feature) << answer;
}

TEST(ConversationalOnboardingMessages, TheNameIsEscapedWhereverItEnters) {
    ConversationalOnboardingMessages messages(escapeForTest);
    const QString name = QStringLiteral("**x** [a](http://e)");
    const QString escaped = escapeForTest(name);
    const AppLocalizations &l = Translations();
    EXPECT_EQ(messages.nameResponse(name), l.onboardingMsgNameResponse(escaped));
    EXPECT_EQ(messages.planPreviewIntro(name), l.onboardingMsgPlanPreviewIntroDataDriven(escaped));
    EXPECT_EQ(messages.buildMessage(name), l.onboardingMsgBuildMessageDataDriven(escaped));
    EXPECT_FALSE(messages.nameResponse(name).contains(name));
    const QString longName(500, QLatin1Char('a'));
    EXPECT_TRUE(messages.nameResponse(longName).contains(longName)) << "a long name is kept";
}

}  // namespace conversational_onboarding_messages_test
